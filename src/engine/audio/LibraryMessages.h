#pragma once

namespace engine {

/// Sends what the system's sound library says of itself (that there is no card, say) to the log, where it
/// stands below the game's own warning, instead of to the terminal. Once is enough; later calls do nothing.
void RouteSoundLibraryMessages();

} // namespace engine
