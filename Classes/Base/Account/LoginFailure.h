#pragma once

namespace ov {

/// Why the last login gave no user, which decides what the player is told.
enum class LoginFailure {
    /// The platform could not be asked, or its answer was lost: nothing is known to be wrong with the saved account.
    NoAnswer,
    /// The saved account won't open now but may later: the platform refused it, or its token is out of reach.
    Refused,
    /// The saved account can never open on this device: its token was set aside as damaged.
    SetAside,
    /// The device has no room left for the token of a new account, so none was made.
    NoRoom,
};

} // namespace ov
