#pragma once

#include "engine/actions/Action.h"

#include <string>

namespace engine {

/// The actions and schedules of one node. A callback may add and remove either while they are being walked: what is
/// removed leaves a blank that is swept up afterwards, and what is added waits for the next frame.
class Activity {
public:
    enum class Pass { Actions, Schedules, Followers };

    explicit Activity(Node& node) : m_node(node) {}
    Activity(const Activity&) = delete;
    Activity& operator=(const Activity&) = delete;
    ~Activity();

    Action* run(Action* action);
    void stop(const Action* action);
    void stopAll();
    Action* findByTag(int tag) const;
    int actionCount() const;

    void schedule(std::string_view name, float interval, std::function<void(float)> tick);
    void unschedule(std::string_view name);
    void unscheduleAll();
    bool isScheduled(std::string_view name) const;

    /// Advances every node by one frame.
    static void advanceAll(float dt);

private:
    struct Running {
        Ref<Action> action;
        unsigned firstFrame;
        bool follower;
    };

    struct Schedule {
        std::string name;
        float interval;
        std::function<void(float)> tick;
        unsigned firstFrame;
        float due; ///< Seconds until the next call.
        float sinceLast = 0;
        bool cancelled = false;
    };

    bool isActive() const { return m_node.isRunning() && !m_node.isPaused(); }
    bool isIdle() const { return m_actions.empty() && m_schedules.empty(); }
    void advance(Pass pass, float dt);
    void stepActions(bool followers, float dt);
    void tickSchedules(float dt);
    void stopAt(std::size_t index);
    void sweep();
    void enlist();

    static constexpr std::size_t kNotListed = -1;

    Node& m_node;
    std::vector<Running> m_actions;
    std::vector<std::unique_ptr<Schedule>> m_schedules;
    std::size_t m_listIndex = kNotListed;
    bool m_walking = false;
    bool m_hasBlanks = false;
    bool m_hasFollowers = false;
};

} // namespace engine
