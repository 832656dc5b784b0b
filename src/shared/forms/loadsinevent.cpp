/*
 * Records forms loaded inside open scopes in one shared list; each scope marks the list's length
 * when built, works only past that mark and trims back to it when destroyed.
 */
#include "shared/forms/loadsinevent.h"

#include <QPointer>
#include <QWidget>
#include <vector>

#include "shared/forms/form.h"

namespace vantrelisk {

namespace {
std::vector<QPointer<Form>> loaded;
int scopes = 0;
}  // namespace

LoadsInEvent::LoadsInEvent() : mark_(loaded.size()) {
    ++scopes;
}

LoadsInEvent::~LoadsInEvent() {
    --scopes;
    loaded.resize(mark_);
}

void LoadsInEvent::DiscardUnshown() {
    for (std::size_t k = mark_; k < loaded.size(); ++k) {
        Form* form = loaded[k];
        if (form && form->Loaded() && !form->Window()->isVisible()) form->Discard();
    }
}

void LoadsInEvent::Loaded(Form& form) {
    if (scopes > 0) loaded.emplace_back(&form);
}

}  // namespace vantrelisk
