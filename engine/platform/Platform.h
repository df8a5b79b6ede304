#pragma once
// Platform: what differs between the desktop and the browser build, asked at start-up by the
// parts that choose a back end. Only Platform.cpp and the back-end sources know which build
// this is.

#include <filesystem>

namespace Stage::Platform {

/// Threads of our own can run: always on the desktop; in a browser only on a cross-origin
/// isolated page (elsewhere there is no shared memory, and that work runs on the page's thread).
bool HasThreads();

/// Devices (the sound card) may be opened on a worker thread; a browser's audio lives on the
/// page's thread.
bool OpensDevicesOffThread();

/// The host paces the frames (a browser's animation frames): the engine never sleeps between them.
bool HostPacesFrames();

/// Called after a file under the persistent-data folder was written, renamed or removed. The
/// browser build copies the folder to the page's IndexedDB (in the background); elsewhere the file
/// system already keeps it.
void PersistentDataChanged();

/// False when another copy of the program already keeps the persistent-data folder, so this one
/// must not write it: in a browser, another tab of the same site holds the page's profile lock;
/// on the desktop the folder's own lock file tells (always true here).
bool OwnsPersistentData();

/// One vibration of `milliseconds` where the device has a vibrator the program may reach without
/// a native bridge: the browser's vibration call where it has one; nothing on the desktop.
void Vibrate(int milliseconds);

}  // namespace Stage::Platform
