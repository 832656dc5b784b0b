#pragma once

namespace vantrelisk {

// Registers the programs' pictures (":/pictures/…"): toolbar, logo, icon, arrows.
void InitPictures();

}  // namespace vantrelisk
