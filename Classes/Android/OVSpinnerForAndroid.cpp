/*
 * Passes the busy indicator's visibility, background and position on to the Java class; the
 * getters read the copies kept in the singleton.
 */
#include "Android/OVSpinnerForAndroid.h"

#include "Android/JavaClass.h"

namespace ov {
namespace {

constexpr JavaClass kSpinner("com/orvane/quenfall/OVSpinner", "OVSpinnerForAndroid");

} // namespace

OVSpinnerForAndroid* OVSpinnerForAndroid::sharedSpinnerForAndroid() {
    static OVSpinnerForAndroid bridge;
    return &bridge;
}

void OVSpinnerForAndroid::setVisible(bool visible) {
    // The flag starts false, so hiding before the first showing sends nothing.
    if (visible == m_visible)
        return;
    m_visible = visible;
    kSpinner.call("setIsVisible", {int{visible}});
}

void OVSpinnerForAndroid::setBackgroundVisible(bool visible) {
    kSpinner.call("setIsBackgroundVisible", {int{visible}});
}

void OVSpinnerForAndroid::setPosition(engine::Point position) {
    m_position = position;
    // Java gets whole units, 10 for 10.7, while m_position keeps the fraction.
    kSpinner.call("setPosition", {static_cast<int>(position.x), static_cast<int>(position.y)});
}

} // namespace ov
