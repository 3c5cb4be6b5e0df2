/*
 * Calls the recycler directly, without a list on screen, to check how a small pool of entries is
 * shared among many rows. Rows supplies the build and rebind callbacks and logs each rebind, so
 * tests can compare the exact order of moves.
 */
#include "Layer/Common/RowRecycler.h"

#include <gmock/gmock.h>

#include <random>

namespace {

struct NumberedEntry : RowEntry {
    int row = 0;
};

// The callbacks write to entries and rebound, so both are declared, and thus constructed, before
// recycler. They also capture this, so a Rows object must stay where it was made.
struct Rows {
    Rows(int count, int poolLimit, int ownRow)
        : recycler(
              count, poolLimit, ownRow,
              [this](int row) {
                  entries.push_back(engine::makeRef<NumberedEntry>());
                  entries.back()->row = row;
                  return entries.back().get();
              },
              [this](RowEntry& entry, int row) {
                  static_cast<NumberedEntry&>(entry).row = row;
                  rebound.push_back(row);
              }) {}

    std::vector<engine::Ref<NumberedEntry>> entries;
    std::vector<int> rebound;
    RowRecycler recycler;
};

TEST(RowRecyclerTest, MovesOneEntryForEachRowCrossed) {
    Rows rows(100, 5, RowRecycler::kNoRow);
    // Clipped to rows 0 to 4, which are newly built and so not logged. After that the bound range
    // slides to 1–5, 4–8 and 3–7, rebinding only 5, then 6, 7, 8, then 3.
    rows.recycler.cover(-3, 4);
    rows.recycler.cover(2, 5);
    rows.recycler.cover(5, 8);
    rows.recycler.cover(3, 6);
    EXPECT_THAT(rows.rebound, testing::ElementsAre(5, 6, 7, 8, 3));
    EXPECT_EQ(rows.recycler.boundFirst(), 3);
    EXPECT_EQ(rows.recycler.boundLast(), 7);

    rows.rebound.clear();
    // Clipped at row 99, and the pool of five then fills 95 to 99 without passing through the rows
    // between.
    rows.recycler.cover(96, 120);
    EXPECT_THAT(rows.rebound, testing::ElementsAre(95, 96, 97, 98, 99)) << "a jump fills only where it lands";
}

TEST(RowRecyclerTest, NoEntryIsEverLostDoubledOrTakenFromTheOwnRow) {
    constexpr int kPool = 6;
    std::mt19937 random(1);
    // Covers an empty list and counts below, at and just above the pool size of six.
    for (const int count : {0, 1, 6, 7, 8, 15}) {
        for (int ownRow = RowRecycler::kNoRow; ownRow < count; ++ownRow) {
            SCOPED_TRACE(testing::Message() << count << " rows, own " << ownRow);
            Rows rows(count, kPool, ownRow);
            for (int move = 0; move < 200; ++move) {
                // Runs from -5 to count, so some ranges lie wholly before or after the rows. The
                // cast comes before the subtraction, which would otherwise wrap around in unsigned
                // arithmetic.
                const int first = static_cast<int>(random() % (count + 6)) - 5;
                rows.recycler.cover(first, first + 4);
                for (int row = std::max(first, 0); row <= std::min(first + 4, count - 1); ++row)
                    ASSERT_NE(rows.recycler.entryOf(row), nullptr) << row;
                // Each entry must be the one found under its own row number; a lost or doubled
                // entry fails here.
                for (NumberedEntry* entry : rows.entries)
                    ASSERT_EQ(rows.recycler.entryOf(entry->row), entry);
            }
            EXPECT_THAT(rows.rebound, testing::Not(testing::Contains(ownRow)));
            // If the pool has an entry for each row, nothing may ever be rebound.
            EXPECT_TRUE(count > kPool || rows.rebound.empty());
        }
    }
}

} // namespace
