/*
 * Makes half-size copies of pictures in a loop that reschedules itself, and unpacks archives whose
 * pictures may feed that loop. work hands the first path to the resizer, onResized removes it and
 * schedules the next turn, and the turn that finds the list empty calls the finished callback. The
 * manager is never deleted, so these callbacks can capture it by plain pointer.
 */
#include "Base/Device/OVAssetsManager.h"

#include "Base/App/Version.h"
#include "Base/Device/Archive.h"
#include "Base/Device/BackstageNode.h"
#include "Base/Device/OVImageResizer.h"
#include "Base/Device/ResolutionMode.h"
#include "Base/Util/Files.h"
#include "DataManager/UserData.h"
#include "engine/files/Files.h"

#include <filesystem>
#include <utility>

namespace ov {
namespace {

namespace fs = std::filesystem;

constexpr float kWorkerDelaySeconds = 0.001f;
constexpr float kHalfScale = 0.5f;

std::string writableFolder(const char* name) {
    return engine::Files::instance().getWritablePath() + name + '/';
}

std::string fileNameOf(const std::string& path) {
    return fs::path(path).filename();
}

/// Such as map-3-tile.png. Tiles keep their full size in both modes.
bool isMapTile(std::string_view name) {
    // Exactly one character stands between the two parts: in "map-3-tile.png" it is at index 4.
    // The size is tested before substr, which throws when its start lies past the end.
    return name.starts_with("map-") && name.size() > 5 && name.substr(5) == "-tile.png";
}

} // namespace

OVAssetsManager::OVAssetsManager() : m_schedulingNode(createBackstageNode()) {}

OVAssetsManager* OVAssetsManager::sharedAssetsManager() {
    static auto* manager = new OVAssetsManager;
    return manager;
}

bool OVAssetsManager::isPrepareHalkfSizePngsNeeded() const {
    return UserData::sharedUserData()->getVersion() != app::binaryVersion && getResolutionMode() == ResolutionMode::Low;
}

OVAssetsManager::Paths OVAssetsManager::getPngPaths(bool skipExisting) {
    const std::string base = engine::Files::instance().fullPath(kPackagedFolder);
    Paths paths;
    // The count is a side effect that the progress relies on. With 100 pictures, 40 of them
    // already copied, 60 paths are returned, and the first finished one reports 100 - 59 = 41.
    m_total = 0;
    for (const std::string& entry : scanDir(base, true)) {
        const std::string name = fileNameOf(entry);
        if (entry == ".png" || !entry.ends_with(".png") || isMapTile(name))
            continue;
        ++m_total;
        // Looks for the bare file name, because work writes the copies without subfolders.
        if (!skipExisting || !engine::Files::instance().exists(writableFolder(kHalfSizeFolder) + name))
            paths.push_back(base + '/' + entry);
    }
    return paths;
}

void OVAssetsManager::prepareHalfSizePngs(const std::optional<Paths>& list, bool skipExisting, Progress progress,
                                          std::function<void()> finished) {
    const Paths paths = list ? *list : getPngPaths(skipExisting);
    m_workList.assign(paths.begin(), paths.end());
    m_progress = progress;
    m_finished = std::move(finished);
    if (progress)
        progress(0, m_total);
    // A loop under way still has a turn or a resize pending and will go on with the new list;
    // scheduling again would run two loops at once.
    if (!std::exchange(m_working, true))
        scheduleWorker();
}

void OVAssetsManager::scheduleWorker() {
    m_schedulingNode->runAfter(kWorkerDelaySeconds, [this] { work(); });
}

void OVAssetsManager::work() {
    if (m_workList.empty()) {
        // The state is cleared before the callback runs, so that the callback can start a new list
        // itself.
        m_working = false;
        m_progress = nullptr;
        if (const auto finished = std::exchange(m_finished, nullptr))
            finished();
        return;
    }
    const std::string path = m_workList.front();
    const std::string folder = writableFolder(kHalfSizeFolder);
    createFolder(folder);
    // The result is ignored, because a failed picture must leave the list too, or the loop would
    // try it for ever.
    OVImageResizer::sharedImageResizer()->resizeImage(path, folder + fileNameOf(path), kHalfScale,
                                                      [this, path](bool) { onResized(path); });
}

void OVAssetsManager::onResized(const std::string& path) {
    // The list may have been replaced meanwhile; its first picture is then still to do.
    if (!m_workList.empty() && m_workList.front() == path)
        m_workList.pop_front();
    // Calls a copy, since the callback may start a new list and so replace m_progress while it
    // runs.
    if (const Progress progress = m_progress)
        progress(m_total - static_cast<int>(m_workList.size()), m_total);
    scheduleWorker();
}

void OVAssetsManager::prepareNewResources(const std::string& zipPath, std::function<void(bool)> done) {
    const auto report = [done = std::move(done)](bool succeeded) {
        if (done)
            done(succeeded);
    };
    const std::string folder = writableFolder(kDownloadedFolder);
    const bool unpacked = createFolder(folder) && unpackArchive(zipPath, folder, createFolder);
    if (!unpacked || getResolutionMode() != ResolutionMode::Low) {
        report(unpacked);
        return;
    }
    Paths paths;
    // Lists the whole folder, so files from earlier downloads are queued again.
    for (const std::string& entry : scanDir(folder, true))
        if (!entry.ends_with('/'))
            paths.push_back(folder + entry);
    prepareHalfSizePngs(paths, false, nullptr, [report] { report(true); });
}

bool OVAssetsManager::createFolder(const std::string& path) {
    std::error_code error;
    // The mode is set afterwards, because clearing the creation mask would do so for Java's threads as well.
    if (fs::create_directory(path, error))
        fs::permissions(path, fs::perms::all, error);
    // Asks again, because create_directory also returns false for a folder that already exists.
    return fs::is_directory(path, error);
}

} // namespace ov
