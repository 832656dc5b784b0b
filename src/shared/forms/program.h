#pragma once

#include <QString>
#include <map>
#include <memory>
#include <typeindex>

#include "shared/forms/form.h"

namespace vantrelisk {

// The system's Boolean values, which flags such as DataChanged hold (not X11's True and False).
inline constexpr int kTrue = -1;
inline constexpr int kFalse = 0;

// One running program: its forms' default instances, each created on first use, and its module
// variables. Constructing it makes it the current program until it is destroyed.
class Program {
public:
    explicit Program(const QString& title);
    virtual ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    static Program& Current();

    // The title of message boxes shown without one ("Vantrelisk Lease").
    QString Title() const { return title_; }

    template <typename F>
    F& Instance() {
        auto found = forms_.find(std::type_index(typeid(F)));
        if (found == forms_.end())
            found = forms_.emplace(std::type_index(typeid(F)), std::make_unique<F>()).first;
        return static_cast<F&>(*found->second);
    }

    int DataChanged = kFalse;

private:
    QString title_;
    std::map<std::type_index, std::unique_ptr<Form>> forms_;
    Program* previous_;
};

// The default instance of a form of the current program.
template <typename F>
F& Forms() {
    return Program::Current().template Instance<F>();
}

}  // namespace vantrelisk
