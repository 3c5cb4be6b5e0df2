/*
 * Declares the TestHooks implementation of a running server on top of one Service and one Faults
 * object. Some methods take a request name and, but for the counter, how many times to act; the
 * others read or change what the server holds, for one account or for the server as a whole.
 */
#pragma once

#include "service/Faults.h"
#include "service/Service.h"

namespace server {

/// The test hooks of a running server.
class Hooks final : public TestHooks {
public:
    // Binds the two references and does nothing else, so creating the hooks leaves the server as
    // it was.
    Hooks(Service& service, Faults& faults) : m_service(service), m_faults(faults) {}

    void dropReplies(const std::string& request, int count) override;
    void dropRequests(const std::string& request, int count) override;
    void refuseRequests(const std::string& request, int code, int count) override;
    void answerRequests(const std::string& request, const std::string& text, int count) override;
    void delayReplies(const std::string& request, std::chrono::milliseconds delay, int count) override;
    int requestCount(const std::string& request) override;

    void setMaintenance(bool closed, const std::string& message, bool withPicture) override;
    void setMinimumVersion(const std::string& version) override;
    void setGreetings(bool on) override;
    void endSessions() override;

    std::vector<std::string> players() override;
    UserData userData(const std::string& accountId) override;
    Receipts receipts(const std::string& accountId) override;
    void setUserData(const std::string& accountId, const UserData& values) override;
    void setScore(const std::string& accountId, int score) override;
    void sendMail(const std::string& accountId, int type, int amount, const std::string& message) override;
    void setRivals(const std::vector<Friend>& rivals) override;
    void setInvitees(const std::vector<Friend>& invitees) override;
    void addPlayers(int count) override;

private:
    void setFriends(AccountKind kind, const std::vector<Friend>& friends);

    // Neither object is owned: both have to outlive the hooks.
    Service& m_service;
    Faults& m_faults;
};

} // namespace server
