// A device whose disk has no room left. The main device's data folder gets a small disk of its own with small-disk.

#include "driver/Command.h"
#include "driver/SmallDisk.h"

namespace driver {
namespace {

const Command fillDisk("fill-disk [bytes|files] [SPARE]",
                       "fills up the disk of the device's data folder, as other apps or videos would: its bytes, or "
                       "its table of files, all but that many",
                       [](Call& call) {
                           call.game.settle();
                           const bool isFiles = call.has(0) && call.word(0) == "files";
                           require(!call.has(0) || isFiles || call.word(0) == "bytes", "fill bytes or files");
                           std::string whyNot;
                           require(SmallDisk::fill(call.game.getPhone().getDataFolder(),
                                                   isFiles ? SmallDisk::Room::Files : SmallDisk::Room::Bytes,
                                                   call.integer(1, 0), whyNot),
                                   whyNot);
                       });

const Command makeRoom("make-room", "deletes what fill-disk wrote", [](Call& call) {
    require(SmallDisk::makeRoom(call.game.getPhone().getDataFolder()), "nothing filled the disk");
});

} // namespace
} // namespace driver
