#pragma once

#include "engine/scene/Node.h"

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace ov {

/// Prepares pictures on the device. The packaged ones are made for the high resolution; the low resolution mode needs
/// half-size copies, made once for each version of the game, one picture at a time while the frames go on. It also
/// unpacks downloaded resource archives.
class OVAssetsManager {
public:
    using Paths = std::vector<std::string>;
    using Progress = std::function<void(int done, int total)>;

    static OVAssetsManager* sharedAssetsManager();

    bool isPrepareHalkfSizePngsNeeded() const;

    /// The packaged pictures to halve. Those that `skipExisting` leaves out still count towards the progress's total.
    Paths getPngPaths(bool skipExisting);

    /// Halves the listed pictures, or with no list those of `getPngPaths`, replacing any work under way. A picture
    /// that cannot be halved is passed over. Either callback may be empty.
    void prepareHalfSizePngs(const std::optional<Paths>& list, bool skipExisting, Progress progress,
                             std::function<void()> finished);

    /// Unpacks a zip archive into the folder of downloaded pictures, and in the low resolution mode halves them.
    void prepareNewResources(const std::string& zipPath, std::function<void(bool)> done);

    /// True when the folder was made or is there already.
    static bool createFolder(const std::string& path);

private:
    OVAssetsManager();

    void scheduleWorker();
    void work();
    void onResized(const std::string& path);

    engine::Ref<engine::Node> m_schedulingNode;
    std::deque<std::string> m_workList;
    int m_total = 0;
    /// The worker is scheduled or waits for a resize.
    bool m_working = false;
    Progress m_progress;
    std::function<void()> m_finished;
};

} // namespace ov
