// SPDX-License-Identifier: GPL-3.0-or-later
#include "backends.h"

#include <condition_variable>
#include <mutex>
#include <thread>

#include <dlfcn.h>

namespace qortmidi {

namespace {

struct Loader {
    std::mutex mutex;
    std::condition_variable done;
    bool preparing = false;
    bool tried = false;
    const SynthBackend* backend = nullptr;
    std::string why;
};

Loader& loader()
{
    static Loader* l = new Loader; // a preparing thread may outlive static destruction
    return *l;
}

constexpr const char* kSynthModule = "qortmidi/synth.so";

/// The module in the folder this library was loaded from.
std::string modulePath()
{
    Dl_info info{};
    if (!dladdr(reinterpret_cast<void*>(&synthBackend), &info) || !info.dli_fname)
        return kSynthModule;
    const std::string self = info.dli_fname;
    const std::size_t slash = self.rfind('/');
    return (slash == std::string::npos ? std::string{} : self.substr(0, slash + 1)) + kSynthModule;
}

/// The module loaded and its backend, or null and @p why.
const SynthBackend* loadModule(std::string& why)
{
    const std::string path = modulePath();
    // Loaded for good: the engine and its audio thread live until the process ends.
    void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        const char* error = dlerror();
        why = error ? error : path + " cannot be loaded";
        return nullptr;
    }
    const auto entry = reinterpret_cast<SynthEntry>(dlsym(handle, kSynthEntry));
    const SynthBackend* backend = entry ? entry() : nullptr;
    if (!backend)
        why = path + " is not the built-in synthesizer's module";
    return backend;
}

void loadLocked(Loader& l)
{
    if (l.tried)
        return;
    l.tried = true;
    l.backend = loadModule(l.why);
}

} // namespace

const SynthBackend* synthBackend(std::string* why)
{
    Loader& l = loader();
    std::unique_lock lock(l.mutex);
    l.done.wait(lock, [&] { return !l.preparing; });
    loadLocked(l);
    if (!l.backend && why)
        *why = l.why;
    return l.backend;
}

const SynthBackend* loadedSynthBackend()
{
    Loader& l = loader();
    std::lock_guard lock(l.mutex);
    return l.preparing ? nullptr : l.backend;
}

void prepareSynthBackend()
{
    Loader& l = loader();
    {
        std::lock_guard lock(l.mutex);
        if (l.preparing || l.tried)
            return;
        l.preparing = true;
    }
    std::thread([&l] {
        // Loaded without the lock: while this thread prepares, nobody else loads (they
        // wait for it), and a caller that only asks whether it prepares (the program's
        // windows as they load) is not held for the module's 8 ms of loading.
        std::string why;
        const SynthBackend* backend = loadModule(why);
        {
            std::lock_guard lock(l.mutex);
            l.tried = true;
            l.backend = backend;
            l.why = why;
        }
        // The engine's own preparation, under way before anyone waiting is let go, so that
        // an open only joins it.
        if (backend)
            backend->prepare();
        {
            std::lock_guard lock(l.mutex);
            l.preparing = false;
        }
        l.done.notify_all();
    }).detach();
}

} // namespace qortmidi
