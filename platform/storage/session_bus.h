#pragma once

/// The desktop's message bus, behind which the keyring lives. A library that finds none tries to
/// launch one, which takes time and outlives the program.
namespace platform::SessionBus {

bool Exists();

/// Tells the libraries, through the environment, if there is none. Before any thread is started.
void ForbidLaunching();

}  // namespace platform::SessionBus
