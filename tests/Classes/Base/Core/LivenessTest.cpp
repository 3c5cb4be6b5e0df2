/*
 * Checks who may still receive a late result. A Requester remembers an object and delivers only
 * while that object is registered, either by being on screen or through a Registration. It must
 * also tell an object from a later one at the same address. The boxed numbers are compared by
 * class as well as by value.
 */
#include "Base/Core/Requester.h"

#include "Base/Core/OVFloat.h"
#include "Base/Core/OVInt.h"
#include "Base/UI/OVLayer.h"
#include "support/GameTest.h"

namespace {

using LivenessTest = GameTest;

TEST_F(LivenessTest, ResultsReachALayerOnlyWhileItIsOnScreen) {
    const engine::Ref<ov::OVLayer> layer = ov::OVLayer::create();
    // Made before the layer is shown, and used unchanged through each removal and return.
    const ov::Requester requester(layer);
    std::vector<int> results;
    const std::function<void(int)> callback = [&](int result) { results.push_back(result); };

    requester.deliver(callback, 1);
    engine::Node* scene = show(layer.get())->getParent();
    requester.deliver(callback, 2);
    requester.deliver(std::function<void()>());
    layer->removeFromParent();
    requester.deliver(callback, 3);
    scene->addChild(layer);
    {
        // Registrations add up: leaving the screen ends one, and this one still lets 4 through
        // until the block closes.
        const ov::Registration second(layer);
        layer->removeFromParent();
        requester.deliver(callback, 4);
    }
    requester.deliver(callback, 5);
    ov::Requester().deliver(callback, 6);
    EXPECT_THAT(results, testing::ElementsAre(2, 4));
}

/// Always lives at the same address.
struct Tenant : engine::Object {
    // Hands out the same storage each time, so at most one Tenant may exist at once. The struct
    // adds no members and therefore fits into the space of an engine::Object.
    static void* operator new(std::size_t) {
        alignas(engine::Object) static std::byte home[sizeof(engine::Object)];
        return home;
    }
    static void operator delete(void*) {}
};

TEST(RequesterTest, ANewObjectAtAFreedAddressGetsNothing) {
    ov::Requester first;
    {
        const ov::Registration registration(engine::makeRef<Tenant>());
        first = ov::OVObjectManager::sharedObjectManager()->getObjects()->at(0);
        EXPECT_TRUE(first.isLive());
    }
    // Occupies the address that the first object has left. A check by address alone would take it
    // for that object.
    const ov::Registration successor(engine::makeRef<Tenant>());
    EXPECT_FALSE(first.isLive());
}

TEST(BoxedTest, EqualsOnlyTheSameValueOfTheSameClass) {
    const auto three = engine::makeRef<ov::OVInt>(3);
    EXPECT_TRUE(three->isEqual(engine::makeRef<ov::OVInt>(3)));
    EXPECT_FALSE(three->isEqual(engine::makeRef<ov::OVInt>(4)));
    EXPECT_FALSE(three->isEqual(engine::makeRef<ov::OVFloat>(3.f)));
    EXPECT_FALSE(three->isEqual(nullptr));
}

} // namespace
