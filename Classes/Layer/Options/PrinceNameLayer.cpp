/*
 * Shows a field with the present name as its placeholder, and stores what is entered when the
 * field reports a return. The button has no part in storing.
 */
#include "Layer/Options/PrinceNameLayer.h"

#include "DataManager/MinionManager.h"
#include "DataManager/UserData.h"
#include "Layer/Options/TextField.h"

namespace {

constexpr engine::Size kFieldSize{103.5f, 27};
constexpr int kMaxNameCharacters = 6;

} // namespace

bool PrinceNameLayer::init() {
    if (!initWithName("princeName"))
        return false;
    addButton("ok", Tag::Ok);
    auto* field = add("editbox", createTextField(kFieldSize, getCStringForKey("editbox.image"), kMaxNameCharacters));
    field->setPlaceholder(UserData::sharedUserData()->getPrinceName());
    field->setOnReturn(editBoxReturn);
    return true;
}

Screen::Input PrinceNameLayer::onButton(int, engine::MenuItem*) {
    hide();
    return Input::Hold;
}

void PrinceNameLayer::editBoxReturn(engine::EditBox* field) {
    const std::string& name = field->getText();
    // An empty name or one of spaces alone keeps the old name. Any other is stored as typed, both
    // in the minion manager and in the user data, and then written out.
    if (name.find_first_not_of(' ') == std::string::npos)
        return;
    MinionManager::sharedMinionManager()->setPrinceName(name);
    UserData::sharedUserData()->setPrinceName(name);
    UserData::sharedUserData()->flush();
}
