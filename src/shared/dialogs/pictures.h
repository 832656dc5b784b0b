#pragma once

class QWidget;

namespace vantrelisk {

class PictureBox;

// Registers the programs' pictures (":/pictures/…"): toolbar, logo, icon, arrows.
void InitPictures();

// The programs' logo, a picture with no code, in the top left corner of a dialog (3675 × 1035 twips).
PictureBox* NewLogo(QWidget* parent);

}  // namespace vantrelisk
