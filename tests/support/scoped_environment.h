/*
 * The first Set or Unset of a name records whether it existed and its value; the destructor writes
 * each recorded value back or removes the variable.
 */
#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <map>
#include <optional>
#include <string>

namespace vellora::test {

// Sets and removes environment variables for its lifetime and then puts back
// what was there.
class ScopedEnvironment {
public:
    ScopedEnvironment() = default;
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;
    ~ScopedEnvironment() {
        for (const auto& [name, value] : previous_) {
            if (value) {
                qputenv(name.c_str(), *value);
            } else {
                qunsetenv(name.c_str());
            }
        }
    }

    void Set(const char* name, const QString& value) {
        Remember(name);
        qputenv(name, value.toUtf8());
    }
    void Unset(const char* name) {
        Remember(name);
        qunsetenv(name);
    }

private:
    void Remember(const char* name) {
        // Only the first touch is recorded, so a second Set of the same name keeps the value from
        // before the object, not the test's own.
        if (!previous_.contains(name)) {
            // nullopt marks a variable that was absent, unlike one set to an empty value.
            previous_[name] = qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name)) : std::nullopt;
        }
    }

    std::map<std::string, std::optional<QByteArray>> previous_;
};

}  // namespace vellora::test
