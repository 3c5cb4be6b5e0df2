#pragma once

namespace ov {

/// How a request ended. The server may send numbers that have no name here; callers treat those as failures.
enum class ResultCode {
    /// Only from the list reads and the version check.
    NoConnection = -1,
    /// No reply, no code, a stale revision, or not connected.
    Failed = 0,
    Ok = 1,
    /// The two refusals mean something else for each request: too few hammers, a limit reached, not on sale.
    Refused = 2,
    RefusedOther = 3,
    LoginRequired = 100,
};

} // namespace ov
