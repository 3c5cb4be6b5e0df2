/*
 * Builds the node tree of one motion, animates it and copies the result onto the pictures. The
 * constructor makes one bone per joint and another for a joint's picture, then links the joints.
 * The actions move, turn and fade only the nodes, fading by way of the tag; the pictures change
 * place when placePictures is called. loadActions has to come before runActions, and the root
 * needs a parent before placePictures.
 */
#include "Base/Sprite/JointTree.h"

#include "Base/Action/TagToAction.h"
#include "Base/Config/Dict.h"
#include "engine/actions/Actions.h"

#include <map>

namespace ov {

namespace act = engine::act;
namespace dict = nodeutil::dict;
using engine::Dictionary;

namespace {

// A missing keyframe gives the origin, so a bone without a "po" track rests on its parent.
engine::Point positionOf(const Dictionary* keyframe) {
    return keyframe ? dict::pointForKey(keyframe, "v") : engine::Point();
}

float rotationOf(const Dictionary* keyframe) {
    return dict::floatForKey(keyframe, "v");
}

std::uint8_t opacityOf(const Dictionary* keyframe) {
    return static_cast<std::uint8_t>(dict::int0ForKey(keyframe, "v"));
}

// Links the key of a track to the action that brings a node to one keyframe's value.
struct TrackKind {
    std::string_view name;
    engine::Action* (*makeStep)(float seconds, const Dictionary* keyframe);
};

constexpr std::array<TrackKind, 3> kTrackKinds{{
    {"po", [](float seconds, const Dictionary* keyframe) { return act::moveTo(seconds, positionOf(keyframe)); }},
    {"ro", [](float seconds, const Dictionary* keyframe) { return act::rotateTo(seconds, rotationOf(keyframe)); }},
    {"op",
     [](float seconds, const Dictionary* keyframe) -> engine::Action* {
         // The opacity goes into the node's tag, where placePictures reads it.
         return TagToAction::create(seconds, opacityOf(keyframe));
     }},
}};

/// All the tracks of one node, played together; null when it has none.
engine::Action* makeTracks(const Dictionary* tracks, int framesPerSecond) {
    std::vector<engine::Action*> sequences;
    for (const TrackKind& kind : kTrackKinds) {
        const engine::Array* keyframes = dict::arrayForKey(tracks, kind.name);
        if (!keyframes || keyframes->empty())
            continue;
        std::vector<engine::Action*> steps;
        // "fd" counts frames: 6 at 30 frames per second make a step of 0.2 seconds. The value is
        // reached at the end of the step.
        for (const Dictionary* keyframe : keyframes->all<Dictionary>())
            steps.push_back(kind.makeStep(dict::floatForKey(keyframe, "fd") / float(framesPerSecond), keyframe));
        sequences.push_back(act::sequence(steps));
    }
    return sequences.empty() ? nullptr : act::parallel(sequences);
}

// A node counts as within itself, which also catches a joint that names itself as parent.
bool isWithin(const engine::Node* node, const engine::Node* ancestor) {
    while (node && node != ancestor)
        node = node->getParent();
    return node != nullptr;
}

} // namespace

JointTree::JointTree(const Dictionary* joints, const PictureMaker& makePicture) {
    // Hidden until setVisible, so that of several loaded motions only the chosen one shows.
    m_root->setVisible(false);
    if (!joints)
        return;

    std::map<int, engine::Node*> nodeByNumber;
    // Parents are linked in a second pass, because a joint can come before its parent among the
    // keys.
    std::vector<std::pair<engine::Node*, int>> parentNumbers;
    for (const std::string& number : joints->keys()) {
        const auto* joint = joints->get<Dictionary>(number);
        engine::Node* node = addBone(dict::dictionaryForKey(joint, "ske"), nullptr);
        nodeByNumber[engine::parseInt(number)] = node;
        parentNumbers.emplace_back(node, dict::intForKey(joint, "ske.pi"));
        // The picture gets a bone of its own below the joint, so its tracks add to the joint's
        // movement.
        if (Dictionary* part = dict::dictionaryForKey(joint, "ski"); part && !part->empty())
            node->addChild(addBone(part, makePicture(*part)));
    }
    // A joint whose parent is unknown, or would close a circle, hangs on the root.
    for (const auto& [node, parentNumber] : parentNumbers) {
        // An unknown number gives null here. If 1 and 2 name each other, 1 goes under 2 first;
        // then 1 lies within 2, so 2 goes to the root.
        engine::Node* parent = nodeByNumber[parentNumber];
        (parent && !isWithin(parent, node) ? parent : m_root.get())->addChild(node);
    }
    resetToRestPose();
}

// Takes the first keyframe of each track as the rest pose. `picture` is null for a plain joint.
// The bone's reference keeps the node alive until it has a parent.
engine::Node* JointTree::addBone(Dictionary* tracks, engine::Sprite* picture) {
    const Pose rest{positionOf(dict::dictionaryForKey(tracks, "po[0]")),
                    rotationOf(dict::dictionaryForKey(tracks, "ro[0]")),
                    opacityOf(dict::dictionaryForKey(tracks, "op[0]"))};
    if (picture) {
        picture->setVisible(false);
        picture->setOpacity(static_cast<std::uint8_t>(rest.opacity));
        m_pictures.push_back(picture);
    }
    return m_bones.emplace_back(Bone{engine::makeRef<engine::Node>(), tracks, rest, nullptr, picture}).node;
}

void JointTree::loadActions(int framesPerSecond, bool loops, std::function<void()> onEnd) {
    float longest = 0;
    for (Bone& bone : m_bones) {
        // At least 1, since makeTracks divides by it.
        engine::Action* pass = makeTracks(bone.tracks, std::max(framesPerSecond, 1));
        if (!pass)
            continue;
        // With bones of 0.5 and 0.8 seconds, `onEnd` comes after 0.8. A looping motion has no end
        // and gets no end action.
        longest = std::max(longest, pass->getDuration());
        bone.action = loops ? act::repeatForever(pass) : pass;
    }
    if (!loops)
        m_endAction = act::sequence({act::delay(longest), act::call(std::move(onEnd))});
}

void JointTree::releaseActions() {
    for (Bone& bone : m_bones)
        bone.action.reset();
    m_endAction.reset();
}

void JointTree::runActions() {
    for (const Bone& bone : m_bones)
        bone.node->runAction(bone.action);
    m_root->runAction(m_endAction);
}

void JointTree::stopActions() {
    for (const Bone& bone : m_bones)
        bone.node->stopAllActions();
    // The root carries the end action; left running, it would report the end of a motion that was
    // broken off.
    m_root->stopAllActions();
}

void JointTree::resetToRestPose() {
    for (const Bone& bone : m_bones) {
        bone.node->setPosition(bone.rest.position);
        bone.node->setRotation(bone.rest.rotation);
        // The tag is the animated opacity, so it belongs to the pose.
        bone.node->setTag(bone.rest.opacity);
    }
}

void JointTree::setVisible(bool visible) {
    m_root->setVisible(visible);
    // The pictures are not children of these nodes, so hiding the root does not hide them.
    for (engine::Sprite* picture : m_pictures)
        picture->setVisible(visible);
}

// Climbs from each picture's bone through the root to the root's parent, applying every transform
// on the way and adding up the rotations. The root must have a parent; that parent may still be
// without one, and the climb then ends at null.
void JointTree::placePictures(float opacity) const {
    const engine::Node* beyond = m_root->getParent()->getParent();
    for (const Bone& bone : m_bones) {
        if (!bone.picture)
            continue;
        engine::Point position;
        float rotation = 0;
        for (const engine::Node* node = bone.node; node != beyond; node = node->getParent()) {
            position = node->nodeToParentTransform().apply(position);
            rotation += node->getRotation();
        }
        bone.picture->setPosition(position);
        bone.picture->setRotation(rotation);
        // A tag of 200 at half opacity gives 100.
        bone.picture->setOpacity(
            static_cast<std::uint8_t>(std::clamp(float(bone.node->getTag()) * opacity, 0.f, 255.f)));
    }
}

} // namespace ov
