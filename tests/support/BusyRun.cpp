/*
 * Keeps a run going under heavy load and measures it. start enters the run, and count plays it
 * frame by frame, with act shielding the hero before the bot makes its move. The figures are the
 * peaks of single frames, except for the files read, which are added up.
 */
#include "support/BusyRun.h"

#include "Scene/Run/RunSystems.h"
#include "engine/files/Files.h"
#include "engine/scene/Director.h"

namespace support {
namespace {

constexpr int kHeroCount = 4;
constexpr int kLevel = 35;

// Counts the node itself as well, so a lone node gives 1.
int countNodes(const engine::Node& node) {
    int count = 1;
    for (const engine::Node* child : node.getChildren())
        count += countNodes(*child);
    return count;
}

} // namespace

// Map 5 gives hero 1 riding vehicle 5, and map 4 gives hero 0 on foot.
RunSetup BusyRun::setupFor(int map) {
    return {.character = map % kHeroCount,
            .level = kLevel,
            .map = map,
            .difficulty = DifficultyMode::Hell,
            .vehicle = map % 2 == 1 ? std::optional(map) : std::nullopt,
            .seed = 1};
}

std::optional<std::string> BusyRun::start(const RunSetup& setup) {
    if (std::optional<std::string> failure = startRun(m_game, setup))
        return failure;
    if (!m_game.waitUntil([this] { return isUnderWay(); }))
        return "the intro never ended";
    return std::nullopt;
}

bool BusyRun::isUnderWay() const {
    const RunnersScene* scene = RunnersScene::running();
    return scene && scene->getState() == RunState::Running;
}

void BusyRun::act() {
    if (!isUnderWay())
        return;
    RunSystems& run = RunnersScene::running()->systems();
    OurBoss& hero = *run.units.getPlayer();
    // Renewed in every frame, so the protection does not run out while the run is under way.
    hero.runInvincible(1);
    // Below zero the hero is in a pit, which invincibility does not help against.
    if (hero.getPositionY() < 0)
        run.flight.runItemFlight();
    m_bot.act();
}

BusyRun::Census BusyRun::count(float seconds) {
    Census census;
    // The counter covers the whole process, so only the difference belongs to this stretch.
    const int readsBefore = engine::Files::instance().getReadCount();
    for (long frames = std::lround(seconds / m_game.getFrameSeconds()); frames > 0; --frames) {
        act();
        m_game.step();
        // The statistics are read after the draw, so that they belong to this frame. Each peak is
        // kept separately and may come from a different frame.
        engine::host::draw();
        const engine::Renderer::Statistics drawn = engine::Renderer::instance().getStatistics();
        census.mostDrawCalls = std::max(census.mostDrawCalls, drawn.drawCalls);
        census.mostQuads = std::max(census.mostQuads, drawn.quads);
        census.mostNodes = std::max(census.mostNodes, countNodes(*engine::Director::instance().getRunningScene()));
    }
    census.filesRead = engine::Files::instance().getReadCount() - readsBefore;
    return census;
}

} // namespace support
