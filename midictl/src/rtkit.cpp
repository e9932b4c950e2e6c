// SPDX-License-Identifier: GPL-3.0-or-later
#include "rtkit.h"

#include <dbus/dbus.h>

#include <sys/resource.h>

#include <algorithm>
#include <cstdint>
#include <memory>

namespace qortmidi {

namespace {

// Raises one thread of this process to realtime priority by asking a broker over the D-Bus system
// bus. The entry point opens a private connection, reads two integer limits through
// readProperty(), bounds the process's realtime CPU time by one of them, clamps the priority to
// the other and then sends the request. The order matters, as the request relies on the limit
// being in place. Both kinds of exchange go through call(), which blocks for a reply and turns a
// failure into text in the caller's why. Small owning wrappers release the connection, messages
// and errors on each early return.
constexpr const char* kService = "org.freedesktop.RealtimeKit1";
constexpr const char* kPath = "/org/freedesktop/RealtimeKit1";

// A private libdbus connection has to be closed before its last reference is dropped; unref alone
// would not do.
struct ConnectionCloser {
    void operator()(DBusConnection* bus) const
    {
        dbus_connection_close(bus);
        dbus_connection_unref(bus);
    }
};
struct MessageUnref {
    void operator()(DBusMessage* message) const { dbus_message_unref(message); }
};
using Connection = std::unique_ptr<DBusConnection, ConnectionCloser>;
using Message = std::unique_ptr<DBusMessage, MessageUnref>;

/// An error of libdbus that frees itself.
class Error {
public:
    // libdbus needs an error initialised before it is passed in, and the destructor may then free
    // it whether or not it was ever set.
    Error() { dbus_error_init(&m_error); }
    ~Error() { dbus_error_free(&m_error); }
    Error(const Error&) = delete;
    Error& operator=(const Error&) = delete;
    DBusError* get() { return &m_error; }
    std::string text(const char* doing) const
    {
        std::string said = std::string(doing) + ": ";
        said += dbus_error_is_set(&m_error) ? m_error.message : "no answer";
        return said;
    }

private:
    DBusError m_error;
};

// An error reply from the other side comes back from libdbus as a null reply with the error set,
// so a refusal and a timeout both end as a null Message with why filled. The text is copied out
// before the local Error frees it.
Message call(DBusConnection* bus, DBusMessage* request, int timeoutMs, const char* doing,
             std::string& why)
{
    Error error;
    DBusMessage* reply =
        dbus_connection_send_with_reply_and_block(bus, request, timeoutMs, error.get());
    if (!reply)
        why = error.text(doing);
    return Message(reply);
}

/// One of RealtimeKit's integer properties, whichever width it has.
bool readProperty(DBusConnection* bus, const char* name, std::int64_t& value, int timeoutMs,
                  std::string& why)
{
    Message request(
        dbus_message_new_method_call(kService, kPath, "org.freedesktop.DBus.Properties", "Get"));
    if (!request) {
        why = "out of memory";
        return false;
    }
    const char* interface = kService;
    // libdbus takes the address of each value, for strings the address of the pointer. Get expects
    // the interface that owns the property first, then the property's name.
    dbus_message_append_args(request.get(), DBUS_TYPE_STRING, &interface, DBUS_TYPE_STRING, &name,
                             DBUS_TYPE_INVALID);
    Message reply = call(bus, request.get(), timeoutMs, name, why);
    if (!reply)
        return false;
    DBusMessageIter top;
    DBusMessageIter variant;
    // Get wraps its answer in a variant, so the integer is one level down and needs an iterator of
    // its own.
    if (!dbus_message_iter_init(reply.get(), &top) ||
        dbus_message_iter_get_arg_type(&top) != DBUS_TYPE_VARIANT) {
        why = std::string(name) + ": not a property";
        return false;
    }
    dbus_message_iter_recurse(&top, &variant);
    switch (dbus_message_iter_get_arg_type(&variant)) {
    case DBUS_TYPE_INT32: {
        dbus_int32_t v = 0;
        dbus_message_iter_get_basic(&variant, &v);
        value = v;
        return true;
    }
    case DBUS_TYPE_INT64: {
        dbus_int64_t v = 0;
        dbus_message_iter_get_basic(&variant, &v);
        value = v;
        return true;
    }
    default:
        why = std::string(name) + ": not an integer";
        return false;
    }
}

} // namespace

bool makeRealtimeThroughRtkit(pid_t thread, int priority, std::string& why, int timeoutMs)
{
    Error error;
    // A connection of its own: the process's shared one may belong to a caller, and this
    // one is closed again once asked.
    Connection bus(dbus_bus_get_private(DBUS_BUS_SYSTEM, error.get()));
    if (!bus) {
        why = error.text("no system bus");
        return false;
    }
    // libdbus would otherwise end the process if the bus went away meanwhile.
    dbus_connection_set_exit_on_disconnect(bus.get(), FALSE);

    std::int64_t maxPriority = 0;
    std::int64_t maxRealtimeUsec = 0;
    if (!readProperty(bus.get(), "MaxRealtimePriority", maxPriority, timeoutMs, why) ||
        !readProperty(bus.get(), "RTTimeUSecMax", maxRealtimeUsec, timeoutMs, why))
        return false;
    // Also keeps the clamp further down valid, which needs an upper bound of at least 1.
    if (maxPriority < 1 || maxRealtimeUsec < 1) {
        why = "RealtimeKit allows no realtime scheduling";
        return false;
    }
    // RealtimeKit only serves a process that a runaway realtime thread cannot freeze: one
    // whose realtime CPU time without a wait is bounded by what it allows.
    rlimit limit{};
    if (getrlimit(RLIMIT_RTTIME, &limit) != 0) {
        why = "the realtime time limit cannot be read";
        return false;
    }
    const auto allowed = static_cast<rlim_t>(maxRealtimeUsec);
    // A hard limit already at or below the allowed one is left alone. With 200000 allowed, a hard
    // limit of 500000 becomes 200000 and one of 100000 stays. An unprivileged process cannot raise
    // it again, and it stays lowered if the request is then refused.
    if (limit.rlim_max == RLIM_INFINITY || limit.rlim_max > allowed) {
        limit.rlim_cur = limit.rlim_max = allowed;
        if (setrlimit(RLIMIT_RTTIME, &limit) != 0) {
            why = "the realtime time limit cannot be set";
            return false;
        }
    }

    Message request(dbus_message_new_method_call(kService, kPath, kService, "MakeThreadRealtime"));
    if (!request) {
        why = "out of memory";
        return false;
    }
    dbus_uint64_t id = static_cast<dbus_uint64_t>(thread);
    // With a maximum of 20, a priority of 50 is asked as 20 and one of 0 as 1. The types must
    // match the method's signature exactly: 64 bits for the thread, 32 for the priority.
    dbus_uint32_t asked =
        static_cast<dbus_uint32_t>(std::clamp<std::int64_t>(priority, 1, maxPriority));
    dbus_message_append_args(request.get(), DBUS_TYPE_UINT64, &id, DBUS_TYPE_UINT32, &asked,
                             DBUS_TYPE_INVALID);
    return call(bus.get(), request.get(), timeoutMs, "RealtimeKit refused", why) != nullptr;
}

} // namespace qortmidi
