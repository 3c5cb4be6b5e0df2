#include "support/PeakMemory.h"
#include "support/ServerTest.h"

#include <sqlite3.h>

#include <fstream>
#include <sstream>

namespace {

using testing::HasSubstr;
using testing::Not;

class StoreTest : public ServerTest {
protected:
    std::string buy(WireClient& buyer, const char* product) {
        return buyer.send("store/purchase", {{"product_id", product}})["receipt"].asString();
    }

    /// Receipt and gem index of each sale that the store lists, in its order.
    static std::vector<std::pair<std::string, int>> unconsumed(WireClient& buyer) {
        const Json::Value reply = buyer.send("store/unconsumed");
        EXPECT_EQ(reply["code"], 1);
        std::vector<std::pair<std::string, int>> sales;
        for (const Json::Value& sale : reply["sales"])
            sales.emplace_back(sale["receipt"].asString(), sale["gem_index"].asInt());
        return sales;
    }

    std::string fileText(const std::filesystem::path& file) {
        std::ostringstream text;
        text << std::ifstream(file, std::ios::binary).rdbuf();
        return text.str();
    }

    static long peakKibibytes() {
        const auto peak = support::peakKibibytes();
        if (!peak)
            ADD_FAILURE() << "the system does not tell this process's peak memory";
        return peak.value_or(0);
    }

    void runSql(const char* sql) {
        sqlite3* database = nullptr;
        ASSERT_EQ(sqlite3_open(options().databaseFile.c_str(), &database), SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(database, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(database);
        sqlite3_close(database);
    }
};

TEST_F(StoreTest, ASaleIsListedToItsBuyerUntilTheServerHasCreditedIt) {
    using Sales = std::vector<std::pair<std::string, int>>;
    WireClient other = newPlayer();
    const std::string first = buy(player, "quenfall.gems.1500");
    const std::string gift = buy(player, "quenfall.gift.55");
    const std::string own = buy(player, "quenfall.gems.20");
    const std::string others = buy(other, "quenfall.gems.20");
    EXPECT_EQ(unconsumed(player), (Sales{{first, 10}, {gift, 6}, {own, 0}}));
    EXPECT_EQ(unconsumed(other), (Sales{{others, 0}}));
    EXPECT_EQ(other.code("buy_gem", {{"gem_index", 10}, {"receipt_info", first}}), 2) << "not the buyer";

    EXPECT_EQ(player.send("buy_gem", {{"gem_index", 10}, {"receipt_info", first}})["gem_number"], 20 + 1500);
    EXPECT_EQ(unconsumed(player), (Sales{{gift, 6}, {own, 0}}));
    EXPECT_EQ(player.send("buy_gem", {{"gem_index", 10}, {"receipt_info", first}})["gem_number"], 20 + 1500)
        << "credited once";
    EXPECT_EQ(hooks().receipts(player.id).sold, 3);
    EXPECT_EQ(hooks().receipts(player.id).credited, 1);

    // The store's key outlives the server, so that the receipts it lists still pay.
    restart();
    EXPECT_EQ(unconsumed(player), (Sales{{gift, 6}, {own, 0}}));
    EXPECT_EQ(player.send("buy_gem", {{"gem_index", 0}, {"receipt_info", own}})["gem_number"], 20 + 1500 + 20);
    EXPECT_EQ(unconsumed(player), (Sales{{gift, 6}}));
    EXPECT_EQ(WireClient(m_server->port()).code("store/unconsumed"), 100) << "the platform's token is asked for";
}

// Such sales stay unconsumed for good, unless a device sends them; they must not crowd out those that can be listed.
TEST_F(StoreTest, SalesUnderALostKeyLeaveRoomForTheNewOnes) {
    for (int sale = 0; sale < 60; ++sale)
        buy(player, "quenfall.gems.20");
    m_server.reset();
    ASSERT_TRUE(std::filesystem::remove(options().databaseFile.string() + ".store-key"));

    restart();
    const std::string after = buy(player, "quenfall.gems.55");
    EXPECT_EQ(unconsumed(player), (std::vector<std::pair<std::string, int>>{{after, 1}}));
}

// It is not replaced either, for the receipts that the store listed under it would no longer pay. However large the
// file, no more of it than a key is read.
TEST_F(StoreTest, AKeyFileThatHoldsMoreThanAKeyStopsTheServerWithAReason) {
    const std::string receipt = buy(player, "quenfall.gems.20");
    m_server.reset();
    const std::filesystem::path keyFile = options().databaseFile.string() + ".store-key";
    const std::uintmax_t keyBytes = std::filesystem::file_size(keyFile);
    const long peakBefore = peakKibibytes();
    for (const std::uintmax_t size : {keyBytes + 1, std::uintmax_t{1} << 30}) {
        std::filesystem::resize_file(keyFile, size);
        std::string error;
        EXPECT_FALSE(server::Server::start(options(), &error)) << size;
        EXPECT_THAT(error, HasSubstr("holds no key of the store")) << size;
    }
    EXPECT_LT(peakKibibytes() - peakBefore, 256 << 10) << "the file was read whole";

    std::filesystem::resize_file(keyFile, keyBytes);
    restart();
    EXPECT_EQ(player.send("buy_gem", {{"gem_index", 0}, {"receipt_info", receipt}})["gem_number"], 20 + 20);
}

TEST_F(StoreTest, NeitherTheDatabaseNorItsKeyFileHoldsAReceipt) {
    const std::string receipt = buy(player, "quenfall.gems.20");
    ASSERT_EQ(receipt.size(), 64U);
    m_server.reset();
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        EXPECT_THAT(fileText(entry.path()), Not(HasSubstr(receipt))) << entry.path();
        if (entry.path().string().find("key") != std::string::npos) {
            EXPECT_EQ(entry.status().permissions() & std::filesystem::perms::all,
                      std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
        }
    }
}

TEST_F(StoreTest, AnOlderDatabaseOpensAndItsSalesStillPay) {
    const std::string before = buy(player, "quenfall.gems.55");
    m_server.reset();
    // The database as the server left it before the store could list its sales.
    runSql("ALTER TABLE receipts DROP COLUMN sale; PRAGMA user_version = 1;");

    restart();
    const std::string after = buy(player, "quenfall.gems.20");
    EXPECT_EQ(unconsumed(player), (std::vector<std::pair<std::string, int>>{{after, 0}}))
        << "a sale made before has nothing to list its receipt from";
    EXPECT_EQ(player.send("buy_gem", {{"gem_index", 1}, {"receipt_info", before}})["gem_number"], 20 + 55);
    EXPECT_EQ(player.send("buy_gem", {{"gem_index", 0}, {"receipt_info", after}})["gem_number"], 20 + 55 + 20);
}

} // namespace
