/*
 * Steps the actions and timed callbacks of nodes once per frame. An activity that gets work enters
 * a shared list, which `advanceAll` walks once for each pass, so all nodes finish one kind of work
 * before the next kind begins. Callbacks may change anything meanwhile: removal only blanks
 * entries until `sweep`, and frame stamps hold back new actions and schedules.
 */
#include "scene/Activity.h"

#include <algorithm>

namespace engine {
namespace {

// Raised at the start of `advanceAll`. Work added during frame 7 is stamped 8, so the walk of
// frame 7 passes over it.
unsigned g_frame = 0;

/// Every activity that has work, in the order in which it got it; null where one has died.
std::vector<Activity*>& busyList() {
    static auto* list = new std::vector<Activity*>;
    return *list;
}

} // namespace

Activity::~Activity() {
    // The slot is blanked, not erased, because `advanceAll` may be walking the list and other
    // activities remember their own positions in it.
    if (m_listIndex != kNotListed)
        busyList()[m_listIndex] = nullptr;
    stopAll();
}

Action* Activity::run(Action* action) {
    // Holds the action while `stop` drops the list's reference to it. An action already running
    // here is thus restarted; one that still has a target after that is cloned, so the caller must
    // go on with the returned pointer.
    Ref<Action> held = action;
    stop(action);
    if (action->getTarget())
        held = action->clone();
    // Listed before it starts, so that a `stop` made from within `start` can find it.
    m_actions.push_back({held, g_frame + 1, held->isFollower()});
    m_hasFollowers |= held->isFollower();
    enlist();
    held->start(&m_node);
    return held;
}

void Activity::stop(const Action* action) {
    const auto found =
        std::ranges::find(m_actions, action, [](const Running& running) { return running.action.get(); });
    // Blanked entries hold null, so a null argument could match one of them.
    if (action && found != m_actions.end()) {
        stopAt(found - m_actions.begin());
        sweep();
    }
}

void Activity::stopAll() {
    // The size is read anew each time, so actions added by a stop handler are stopped as well.
    for (std::size_t i = 0; i < m_actions.size(); ++i)
        stopAt(i);
    sweep();
}

void Activity::stopAt(std::size_t index) {
    // The entry is emptied before `stop` runs, so a nested call cannot stop the same action twice,
    // and the local reference keeps it alive until the end.
    if (const Ref<Action> action = std::move(m_actions[index].action)) {
        m_hasBlanks = true;
        action->stop();
    }
}

Action* Activity::findByTag(int tag) const {
    for (const Running& running : m_actions)
        if (running.action && running.action->getTag() == tag)
            return running.action;
    return nullptr;
}

int Activity::actionCount() const {
    return static_cast<int>(std::ranges::count_if(m_actions, [](const Running& running) { return !!running.action; }));
}

void Activity::schedule(std::string_view name, float interval, std::function<void(float)> tick) {
    unschedule(name);
    m_schedules.push_back(
        std::make_unique<Schedule>(Schedule{std::string(name), interval, std::move(tick), g_frame + 1, interval}));
    enlist();
}

void Activity::unschedule(std::string_view name) {
    for (const auto& schedule : m_schedules)
        if (schedule->name == name)
            schedule->cancelled = m_hasBlanks = true;
    sweep();
}

void Activity::unscheduleAll() {
    for (const auto& schedule : m_schedules)
        schedule->cancelled = m_hasBlanks = true;
    sweep();
}

bool Activity::isScheduled(std::string_view name) const {
    return std::ranges::any_of(m_schedules,
                               [name](const auto& each) { return !each->cancelled && each->name == name; });
}

void Activity::sweep() {
    // During a walk the indices must stay valid. The flag is then left set, and `advance` sweeps
    // when the walk is over.
    if (m_walking || !std::exchange(m_hasBlanks, false))
        return;
    std::erase_if(m_actions, [](const Running& running) { return !running.action; });
    std::erase_if(m_schedules, [](const auto& schedule) { return schedule->cancelled; });
    m_hasFollowers = std::ranges::any_of(m_actions, &Running::follower);
}

void Activity::enlist() {
    if (m_listIndex == kNotListed) {
        m_listIndex = busyList().size();
        busyList().push_back(this);
    }
}

void Activity::advanceAll(float dt) {
    ++g_frame;
    auto& list = busyList();
    for (const Pass pass : {Pass::Actions, Pass::Schedules, Pass::Followers})
        // NOLINTNEXTLINE(modernize-loop-convert): the list may grow meanwhile.
        for (std::size_t i = 0; i < list.size(); ++i)
            if (list[i])
                list[i]->advance(pass, dt);

    // Closes the gaps in place: with A, null, idle B and C, the list becomes A, C and the index of
    // C becomes 1. Writing never overtakes reading, as `kept` grows at most once per entry.
    std::size_t kept = 0;
    for (Activity* activity : list) {
        if (!activity)
            continue;
        activity->m_listIndex = activity->isIdle() ? kNotListed : kept;
        if (!activity->isIdle())
            list[kept++] = activity;
    }
    list.resize(kept);
}

void Activity::advance(Pass pass, float dt) {
    const bool hasWork = pass == Pass::Schedules   ? !m_schedules.empty()
                         : pass == Pass::Followers ? m_hasFollowers
                                                   : !m_actions.empty();
    if (!hasWork || !isActive())
        return;
    // A callback may release the node; this reference holds it until the sweep below is done.
    const Ref<Node> keepAlive = &m_node;
    m_walking = true;
    if (pass == Pass::Schedules)
        tickSchedules(dt);
    else
        stepActions(pass == Pass::Followers, dt);
    m_walking = false;
    sweep();
}

void Activity::stepActions(bool followers, float dt) {
    // Actions added during the walk lie beyond this count. A follower ignores its frame stamp, so
    // one added in an earlier pass already steps in this frame.
    const std::size_t count = m_actions.size();
    for (std::size_t i = 0; i < count && isActive(); ++i) {
        const Running& running = m_actions[i];
        if (!running.action || running.follower != followers || (!followers && running.firstFrame > g_frame))
            continue;
        const Ref<Action> action = running.action;
        action->step(dt);
        // Looked up again by index, since the step may have grown the vector and left `running`
        // dangling, or stopped the action itself.
        if (m_actions[i].action && action->isDone())
            stopAt(i);
    }
}

void Activity::tickSchedules(float dt) {
    for (std::size_t i = 0; i < m_schedules.size() && isActive(); ++i) {
        // Each schedule has its own allocation, so this reference survives a tick that adds
        // others.
        Schedule& schedule = *m_schedules[i];
        if (schedule.cancelled || schedule.firstFrame > g_frame)
            continue;
        schedule.sinceLast += dt;
        // With an interval of 0.5 and 0.1 left, a step of 0.3 gives -0.2, and the next call is due
        // in 0.3. A step of 1.3 gives -1.2, which also makes one call and leaves 0.3.
        schedule.due -= dt;
        if (schedule.due > kTimeTolerance)
            continue;
        // Lateness is made up for, so the rate holds at any frame rate; whole missed calls are not.
        schedule.due = schedule.interval > 0 ? schedule.interval + std::fmod(schedule.due, schedule.interval) : 0;
        // The tick receives the time really passed since its last call, not the interval.
        schedule.tick(std::exchange(schedule.sinceLast, 0.f));
    }
}

} // namespace engine
