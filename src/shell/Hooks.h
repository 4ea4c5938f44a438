#pragma once
// The hooks through which a window opens a window of another subsystem. The window calls a hook
// by its key; the subsystem that owns the window to open sets the hook once, in its install
// function, and src/app calls every install function at start-up. So neither the calling
// window nor src/app holds a field per window, and a later subsystem plugs in by setting hooks.
//
// A key names the hook and the call it takes: setting or calling it with another call does not
// build. An unset hook does nothing (and answers the default of its result).

#include <any>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>

namespace shell {

template <class Signature>
struct Hook;

template <class R, class... Args>
struct Hook<R(Args...)> {
    using Function = std::function<R(Args...)>;
    const char *name;
};

class HookRegistry {
public:
    // Sets (or replaces) the hook; an empty function unsets it.
    template <class R, class... Args>
    void set(Hook<R(Args...)> hook, std::type_identity_t<std::function<R(Args...)>> function)
    {
        if (function)
            m_hooks[hook.name] = std::move(function);
        else
            m_hooks.erase(hook.name);
    }

    template <class R, class... Args>
    bool isSet(Hook<R(Args...)> hook) const
    {
        return m_hooks.count(hook.name) != 0;
    }

    // Calls the hook. It runs on a copy, so it may set itself anew while it runs.
    template <class R, class... Args, class... Given>
    R call(Hook<R(Args...)> hook, Given &&...args) const
    {
        const auto found = m_hooks.find(hook.name);
        if (found == m_hooks.end())
            return R();
        const auto *function = std::any_cast<std::function<R(Args...)>>(&found->second);
        if (!function) // two keys of one name with different calls: a programming error
            throw std::logic_error(std::string("the hook ") + hook.name + " was set with another call");
        const std::function<R(Args...)> copy = *function;
        return copy(std::forward<Given>(args)...);
    }

private:
    std::map<std::string, std::any> m_hooks;
};

} // namespace shell
