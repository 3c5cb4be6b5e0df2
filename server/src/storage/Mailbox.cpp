/*
 * Writes mail as rows and reads them back by position, so the columns of the mail table, the
 * values in send and the fields in readMail must keep one order.
 */
#include "storage/Mailbox.h"

#include "protocol/Json.h"
#include "storage/Database.h"

namespace server {

namespace {

Mail readMail(Database::Query& row) {
    return {.id = row.number(),
            .receiver = row.number(),
            .sender = row.number(),
            .type = int(row.number()),
            .amount = int(row.number()),
            .contents = parseJson(row.text()),
            .message = row.text(),
            .sentAt = row.number()};
}

} // namespace

void Mailbox::send(const Mail& mail) {
    // The NULL lets SQLite assign the id; whatever mail.id holds is ignored.
    m_database.run("INSERT INTO mail VALUES (NULL, ?, ?, ?, ?, ?, ?, ?)", mail.receiver, mail.sender, mail.type,
                   mail.amount, writeJson(mail.contents), mail.message, mail.sentAt);
}

std::vector<Mail> Mailbox::list(AccountId receiver, int limit) {
    std::vector<Mail> mails;
    // SQLite takes a negative limit, such as the default -1, as no limit.
    auto row = m_database.query("SELECT * FROM mail WHERE receiver = ? ORDER BY id DESC LIMIT ?", receiver, limit);
    while (row.next())
        mails.push_back(readMail(row));
    return mails;
}

std::optional<Mail> Mailbox::find(AccountId receiver, std::int64_t id) {
    // Asking for the receiver too means that an id from another player's mailbox finds nothing.
    auto row = m_database.query("SELECT * FROM mail WHERE receiver = ? AND id = ?", receiver, id);
    return row.next() ? std::optional(readMail(row)) : std::nullopt;
}

void Mailbox::remove(std::int64_t id) {
    m_database.run("DELETE FROM mail WHERE id = ?", id);
}

} // namespace server
