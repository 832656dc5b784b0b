#pragma once

#include <QPrinter>

#include "shared/forms/printer.h"

namespace vantrelisk {

// Renders a print job's pages on a printer (or its PDF file): A4 in the job's orientation, with the
// page model's margins, the pages of the range, order and copies chosen in the printer dialog. A
// printer that cannot start the document raises RuntimeError DeviceIoError.
void RenderJob(const PrintJob& job, QPrinter& printer);

}  // namespace vantrelisk
