/*
 * Moves answers from any thread to the engine's thread. Producers append to a queue under its
 * mutex; a task on a backstage node empties it each frame and schedules each delivery after a
 * short delay.
 */
#include "Android/OVJniCallbackArg.h"

#include "Base/Device/BackstageNode.h"

#include <mutex>
#include <utility>
#include <vector>

namespace ov {
namespace {

constexpr float kDeliveryDelaySeconds = 0.1f;

struct Answer {
    OVJniCallbackArg::Delivery delivery;
    OVJniCallbackArg arg;
};

/// Never destroyed: a Java thread may still answer while the process ends.
struct Queue {
    std::mutex mutex;
    std::vector<Answer> answers;
}& queue = *new Queue;

// Swaps the whole list out, so the lock is held only briefly and Java threads never wait for the
// scheduling.
std::vector<Answer> takeAnswers() {
    const std::scoped_lock lock(queue.mutex);
    return std::exchange(queue.answers, {});
}

} // namespace

void OVJniCallbackArg::runCallback(Delivery delivery, OVJniCallbackArg arg) {
    const std::scoped_lock lock(queue.mutex);
    queue.answers.push_back({delivery, std::move(arg)});
}

void OVJniCallbackArg::startHandOver() {
    engine::Node* node = createBackstageNode();
    node->schedule("handOver", 0, [node](float) {
        for (Answer& answer : takeAnswers())
            node->runAfter(kDeliveryDelaySeconds, [answer = std::move(answer)] { answer.delivery(answer.arg); });
    });
}

} // namespace ov
