#include "shared/forms/program.h"

namespace vantrelisk {

namespace {
Program* current = nullptr;
}

Program::Program(const QString& title) : title_(title), previous_(current) {
    current = this;
}

Program::~Program() {
    // Windows close without their unload handlers, as when the program ends.
    forms_.clear();
    current = previous_;
}

Program& Program::Current() {
    Q_ASSERT(current);
    return *current;
}

}  // namespace vantrelisk
