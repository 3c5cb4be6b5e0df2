/*
 * Plays the motions of a hero made of jointed pictures. The constructor loads the frames and the
 * description and builds a JointTree for each motion, while all pictures go into one batch. That
 * batch is a sibling of this node, not a child, so scale, visibility and removal have to be passed
 * on to it by hand. runMotion swaps the visible tree and starts its actions, and runMotions chains
 * such calls with delays. m_motion names the current motion, which may be one that was not loaded,
 * so lookups allow for that.
 */
#include "Base/Sprite/OVJointSpriteNode.h"

#include "Base/Action/JointNodeFollowAction.h"
#include "Base/Config/Dict.h"
#include "Base/Config/OVConfig.h"
#include "engine/actions/Actions.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/files/FileLimits.h"
#include "engine/files/Files.h"
#include "engine/render/SpriteFrameCache.h"

namespace ov {

namespace act = engine::act;
namespace dict = nodeutil::dict;
using Motion = OVJointSpriteNodeMotion;

namespace {

// The position of a name is the number of its Motion, so the order has to follow the enum. The
// names are also keys in the description and the configuration, and parts of frame names.
constexpr std::array<std::string_view, 16> kMotionNames{
    "",       "stand",     "run",      "jumpBegin", "jump", "jumpDouble", "jumpEnd",        "jumpAttack",
    "attack", "fallFront", "fallBack", "die",       "ride", "rideAttack", "rideJumpDouble", "fly"};

constexpr int kMountTeam = 4;
/// Effects are blurry anyway, so they are stored at half size.
constexpr float kEffectScale = 2;

// A number past the end of the table gives an empty name.
std::string_view nameOf(Motion motion) {
    const auto index = static_cast<std::size_t>(motion);
    return index < kMotionNames.size() ? kMotionNames[index] : std::string_view();
}

// These motions repeat until another one or a stop ends them; the others clear m_isMotionRunning
// when they finish.
bool loops(Motion motion) {
    return motion == Motion::Stand || motion == Motion::Run || motion == Motion::Jump || motion == Motion::Ride;
}

void logLoadingTime(std::int64_t start) {
    engine::log("OVJointSpriteNode::init() - %lu", static_cast<unsigned long>(engine::clock::microseconds() - start));
}

} // namespace

OVJointSpriteNode* OVJointSpriteNode::create(int team, int hero, int skin, engine::Color3 color) {
    std::vector<Motion> motions;
    for (std::size_t i = 0; i < kMotionNames.size(); ++i)
        motions.push_back(static_cast<Motion>(i));
    return create(team, hero, motions, true, skin, color);
}

OVJointSpriteNode* OVJointSpriteNode::create(int team, int hero, const std::vector<Motion>& motions, bool loadActions,
                                             int skin, engine::Color3 color) {
    return engine::create<OVJointSpriteNode>(team, hero, motions, loadActions, skin, color);
}

// A negative skin falls back to skin 0 in the file names. The first motion of the list becomes the
// current one, but nothing shows until showPictures or runMotion.
OVJointSpriteNode::OVJointSpriteNode(int team, int hero, const std::vector<Motion>& motions, bool loadActions, int skin,
                                     engine::Color3 color)
    : m_team(team), m_hero(hero),
      m_fileStem(fmt::format("team-{}-hero-{}-skin-{}-sprite", team, hero, std::max(skin, 0))),
      m_motion(motions.empty() ? Motion::None : motions.front()) {
    const std::int64_t start = engine::clock::microseconds();
    const std::string pictureFile = m_fileStem + ".png";
    engine::log("pngfilename:%s", pictureFile.c_str());
    // Must come before loadMotion, which makes its sprites by frame name and puts them into the
    // batch.
    engine::SpriteFrameCache::instance().addSpriteFrames(m_fileStem + ".json", pictureFile);
    m_batch = engine::SpriteBatch::create(pictureFile);

    const engine::Dictionary* description = engine::Files::instance().dictionaryFromFile(
        m_fileStem + "-info.json", engine::file_limit::kSpriteDescriptionBytes);
    logLoadingTime(start);

    for (const Motion motion : motions)
        if (!m_motions.contains(motion))
            loadMotion(motion, description, loadActions, team == kMountTeam ? engine::kWhite : color);
    logLoadingTime(start);
}

void OVJointSpriteNode::loadMotion(Motion motion, const engine::Dictionary* description, bool loadActions,
                                   engine::Color3 tint) {
    const std::string_view ownName = nameOf(motion);
    // A motion that the description lacks borrows the joints and pictures of "run", but is still
    // stored under its own Motion.
    const std::string_view name = ownName.empty() || dict::hasKey(description, ownName) ? ownName : nameOf(Motion::Run);
    const engine::Dictionary* source = dict::dictionaryForKey(description, name);

    JointTree tree(dict::dictionaryForKey(source, "p"),
                   [&](const engine::Dictionary& part) { return addPicture(part, name, tint); });
    addChild(tree.getRoot());

    float seconds = 0;
    // Without actions or a frame rate the motion keeps its tree and rest pose, and its duration
    // stays 0. The check also guards the division below.
    if (const auto fps = static_cast<float>(dict::int0ForKey(source, "fps")); loadActions && fps > 0) {
        tree.loadActions(static_cast<int>(fps * speedOf(ownName)), loops(motion),
                         [this] { m_isMotionRunning = false; });
        seconds = dict::floatForKey(source, "fc") / (fps * speedOf(name));
    }
    m_motions.emplace(motion, LoadedMotion{std::move(tree), seconds});
}

// Makes one part's sprite from a frame named after the file stem, the motion and the part, as in
// "...-run-arm.png" for a part "arm".
engine::Sprite* OVJointSpriteNode::addPicture(const engine::Dictionary& part, std::string_view motionName,
                                              engine::Color3 tint) {
    const std::string& name = part.text("n");
    const float scale = name.starts_with("effect") ? kEffectScale : 1;
    auto* picture =
        engine::Sprite::createWithSpriteFrameName(fmt::format("{}-{}-{}.png", m_fileStem, motionName, name));
    picture->setAnchorPoint(dict::pointForKey(&part, "ap"));
    picture->setScale(scale);
    // Parts with "white" in their name, wherever it stands, keep their own colours.
    if (name.find("white") == std::string::npos)
        picture->setColor(tint);
    m_batch->addChild(picture, dict::int0ForKey(&part, "z"));
    addSprite(picture);
    // Runs parallel to sprites(): scalePictures finds a picture's own scale by the same index, so
    // the two must grow together.
    m_pictureScales.push_back(scale);
    return picture;
}

// Reads a factor from a path such as "Team[1].Hero[2].Motion Speed.run". Zero or less counts as 1,
// so the result can be used as a divisor.
float OVJointSpriteNode::speedOf(std::string_view motionName) const {
    const float speed = config().floatForKey("Team[%d].Hero[%d].Motion Speed.%s", m_team, m_hero, motionName);
    return speed > 0 ? speed : 1;
}

// Node and batch need the same parent, because placePictures gives positions in the coordinates of
// this node's parent.
void OVJointSpriteNode::setJointSpriteNodeParent(engine::Node* parent, int zOrder) {
    parent->addChild(this, zOrder);
    parent->addChild(m_batch, zOrder);
    runAction(JointNodeFollowAction::create(this));
}

void OVJointSpriteNode::removeJointSpriteNodeFromParent() {
    // Removing the node alone would leave the pictures on the screen.
    m_batch->removeFromParent();
    removeFromParent();
    m_isMotionRunning = false;
}

// A motion that was not loaded is ignored, and the current one plays on. m_sequence is left alone,
// because the steps of runMotions call this method themselves.
void OVJointSpriteNode::runMotion(Motion motion) {
    const auto next = m_motions.find(motion);
    if (next == m_motions.end())
        return;
    if (JointTree* tree = currentTree()) {
        // Run after run goes on from the present pose, without a jump of the limbs.
        if (motion != Motion::Run || m_motion != Motion::Run)
            tree->resetToRestPose();
        // Also ends the old end action, which would otherwise clear m_isMotionRunning during the
        // new motion.
        tree->stopActions();
        tree->setVisible(false);
    }
    m_motion = motion;
    showPictures();
    next->second.tree.runActions();
    m_isMotionRunning = true;
}

// Replaces an earlier sequence. Each motion gets the time of one pass, a looping one too, and a
// motion that was not loaded takes no time. Nothing stops the last one, so a looping motion at the
// end of the list keeps going.
void OVJointSpriteNode::runMotions(const std::vector<Motion>& motions) {
    stopAction(m_sequence);
    std::vector<engine::Action*> steps;
    for (const Motion motion : motions) {
        steps.push_back(act::call([this, motion] { runMotion(motion); }));
        steps.push_back(act::delay(getMotionDuration(motion)));
    }
    m_sequence = runAction(act::sequence(steps));
}

// Freezes the figure: the pictures stay visible in the pose they had.
void OVJointSpriteNode::stopMotion() {
    stopAction(m_sequence);
    if (JointTree* tree = currentTree())
        tree->stopActions();
    m_isMotionRunning = false;
}

// Drops the actions but keeps trees, poses and pictures, so the figure can still be shown. Only
// loadMotion builds actions, so call this when no more motions are to be played.
void OVJointSpriteNode::clear() {
    for (auto& [motion, loaded] : m_motions)
        loaded.tree.releaseActions();
}

// 0 for a motion that was not loaded, and for one loaded without actions.
float OVJointSpriteNode::getMotionDuration(Motion motion) const {
    return m_motions.contains(motion) ? m_motions.at(motion).seconds : 0;
}

engine::Node* OVJointSpriteNode::getMotionNodes(Motion motion) const {
    return m_motions.contains(motion) ? m_motions.at(motion).tree.getRoot() : nullptr;
}

std::vector<engine::Sprite*> OVJointSpriteNode::getMotionNodesSprites(Motion motion) const {
    return m_motions.contains(motion) ? m_motions.at(motion).tree.getPictures() : std::vector<engine::Sprite*>();
}

void OVJointSpriteNode::showPictures() {
    if (JointTree* tree = currentTree())
        tree->setVisible(true);
    // Places the pictures at once, so that they do not appear where an earlier pose left them.
    placePictures();
}

void OVJointSpriteNode::placePictures() {
    if (const JointTree* tree = currentTree())
        tree->placePictures(static_cast<float>(m_opacity) / 255);
}

// Goes by the present colour, not by the part's name. Pictures tinted white, as those of
// kMountTeam are, stay as they are, and a picture painted white here is skipped from then on.
void OVJointSpriteNode::setNonWhilteColor(engine::Color3 color) {
    for (engine::Sprite* picture : sprites())
        if (picture->getColor() != engine::kWhite)
            picture->setColor(color);
}

void OVJointSpriteNode::setScale(float scale) {
    Node::setScale(scale);
    // The node's own scale reaches the pictures' positions through the transforms, but not their
    // size.
    scalePictures();
}

void OVJointSpriteNode::setScaleX(float scale) {
    Node::setScaleX(scale);
    scalePictures();
}

void OVJointSpriteNode::setScaleY(float scale) {
    Node::setScaleY(scale);
    scalePictures();
}

// Multiplies each picture's own scale by the node's, starting afresh each time so that repeated
// calls do not add up. An effect stored at half size has scale 2 and gets 1 on a node at 0.5.
void OVJointSpriteNode::scalePictures() {
    for (std::size_t i = 0; i < sprites().size(); ++i) {
        sprites()[i]->setScaleX(m_pictureScales[i] * getScaleX());
        sprites()[i]->setScaleY(m_pictureScales[i] * getScaleY());
    }
}

void OVJointSpriteNode::setVisible(bool visible) {
    Node::setVisible(visible);
    m_batch->setVisible(visible);
}

// Null when the current motion was not loaded, for instance after an empty list of motions.
JointTree* OVJointSpriteNode::currentTree() {
    const auto current = m_motions.find(m_motion);
    return current != m_motions.end() ? &current->second.tree : nullptr;
}

// The first picture of the current motion speaks for the figure. Null, for a motion without
// pictures, makes CompositeSprite answer from its plain node.
const engine::Sprite* OVJointSpriteNode::leadingSprite() const {
    const auto current = m_motions.find(m_motion);
    if (current == m_motions.end() || current->second.tree.getPictures().empty())
        return nullptr;
    return current->second.tree.getPictures().front();
}

} // namespace ov
