#pragma once

namespace engine {

/// Sends what the system's sound library says of itself (that there is no card, say) to the log, where it
/// stands below the game's own warning, instead of to the terminal. Once is enough; later calls do nothing.
void RouteSoundLibraryMessages();
/// While it is quiet, what the sound library says is dropped: with no sound device it goes on looking for
/// one, and says the same few dozen lines on why it finds none every few seconds. Safe to call from any
/// thread.
void QuietSoundLibrary(bool quiet);

} // namespace engine
