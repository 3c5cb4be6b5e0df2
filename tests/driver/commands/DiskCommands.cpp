// A device whose disk has no room left. The main device's data folder gets a small disk of its own with small-disk.

#include "driver/Command.h"
#include "driver/SmallDisk.h"

namespace driver {
namespace {

const Command fillDisk("fill-disk", "fills up the disk of the device's data folder, as other apps or a video would",
                       [](Call& call) {
                           call.game.settle();
                           std::string whyNot;
                           require(SmallDisk::fill(call.game.getPhone().getDataFolder(), whyNot), whyNot);
                       });

const Command makeRoom("make-room", "deletes what fill-disk wrote", [](Call& call) {
    require(SmallDisk::makeRoom(call.game.getPhone().getDataFolder()), "nothing filled the disk");
});

} // namespace
} // namespace driver
