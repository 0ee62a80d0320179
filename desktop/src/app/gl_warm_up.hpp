#pragma once
// The OpenGL driver's one-time costs, paid on a thread of its own while the
// window is being made: starting the driver's shader compiler and its code
// generator. Each is paid once per process, whichever context pays it; under a
// software renderer they come to a sizeable part of the time to the first
// frame, and the window's thread would otherwise pay them one after another
// once its context exists.
//
// The warm-up draws into a context of its own with no window (EGL's
// surfaceless platform, loaded at run time), so it shares no state with the
// window's context and reports nothing: a system without that platform simply
// skips it.
#include <thread>

namespace velmor {

// Starts the warm-up when the session names a display; the thread is not
// joinable when none is named or it could not start. Join it before the process
// ends: it may still be inside the driver.
std::thread gl_start_warm_up();

// The warm-up's work, on the calling thread: true when it drew and finished.
bool gl_warm_up_now();

}  // namespace velmor
