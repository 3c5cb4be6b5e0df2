#include "stress/Auditor.h"

#include "Base/Account/OVAccount.h"
#include "DataManager/UserData.h"
#include "engine/core/Text.h"
#include "stress/Launch.h"

#include <fmt/format.h>

#include <fstream>

namespace stress {

namespace fs = std::filesystem;

Auditor::Auditor(server::TestHooks& server, fs::path receiptFolder)
    : m_server(server), m_receiptFolder(std::move(receiptFolder)) {}

void Auditor::watchGame() {
    m_account = engine::parseInt64(ov::OVAccount::sharedAccount()->getId());
    m_gameRevision = UserData::sharedUserData()->getRevision();
    if (m_gameRevision == m_unheardRevision)
        m_unheardPayment.clear();
}

void Auditor::beforeRequest() {
    watchGame();
    m_before = Books::ofServer(m_server, m_account);
}

void Auditor::afterRequest(const std::string& name, const std::string& receipt, bool hasSucceeded) {
    if (name == "get_all" || name.ends_with("unregister")) {
        // The one gives the daily gift and tells the game everything; the other takes everything.
        m_unheardPayment.clear();
        return;
    }
    const Books after = Books::ofServer(m_server, m_account);
    const bool wasOwed = hasSucceeded && !receipt.empty() && fs::remove(receiptsOfPlayer() / receipt);
    if (after.goods == m_before.goods)
        return;
    if (!hasSucceeded)
        fail(fmt::format("{} was refused, but left {} of {}", name, after.describe(), m_before.describe()));
    if (!receipt.empty() && !wasOwed)
        fail("a receipt was credited twice");
    if (!m_unheardPayment.empty())
        fail(fmt::format("{} was paid, though the game, at revision {}, believes that {} at revision {} failed", name,
                         m_gameRevision, m_unheardPayment, m_unheardRevision));
    m_unheardPayment = name;
    m_unheardRevision = after.revision;
}

void Auditor::noteSale(const std::string& receipt) const {
    fs::create_directories(receiptsOfPlayer());
    std::ofstream(receiptsOfPlayer() / receipt).flush();
}

void Auditor::requireNothingOwed() const {
    if (fs::exists(receiptsOfPlayer()) && !fs::is_empty(receiptsOfPlayer()))
        fail("gems that were bought in the store have never been credited");
}

fs::path Auditor::receiptsOfPlayer() const {
    return m_receiptFolder / std::to_string(m_account);
}

} // namespace stress
