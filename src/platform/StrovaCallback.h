#pragma once
// A callback tied to a receiving QObject: once the receiver is gone, calling it does nothing,
// so a late reply never reaches freed memory. Without a receiver it always runs.

#include <QObject>
#include <QPointer>
#include <functional>
#include <utility>

template <typename... Args>
class StrovaCallback
{
public:
    StrovaCallback() = default;
    StrovaCallback(std::nullptr_t) {}
    StrovaCallback(QObject *receiver, std::function<void(Args...)> fn)
        : m_receiver(receiver), m_tied(receiver != nullptr), m_fn(std::move(fn)) {}
    // Untied: for callers whose lifetime spans the whole run (the shared model).
    template <typename F,
              typename = std::enable_if_t<std::is_invocable_v<F, Args...>
                                          && !std::is_same_v<std::decay_t<F>, StrovaCallback>>>
    StrovaCallback(F &&fn) : m_fn(std::forward<F>(fn)) {}

    // True while calling it would run something.
    explicit operator bool() const { return m_fn && (!m_tied || !m_receiver.isNull()); }

    void operator()(Args... args) const
    {
        if (*this)
            m_fn(std::forward<Args>(args)...);
    }

    QObject *receiver() const { return m_receiver.data(); }

private:
    QPointer<QObject> m_receiver;
    bool m_tied = false;
    std::function<void(Args...)> m_fn;
};
