/*
 * Sets up every test program: forces the offscreen platform, applies the application look and
 * pictures, then runs all tests.
 */
#include <gtest/gtest.h>

#include <QApplication>

#include "shared/dialogs/pictures.h"
#include "shared/forms/appearance.h"

// Test programs drive real widgets offscreen.
int main(int argc, char** argv) {
    // Set before QApplication is built, since the platform is chosen during its construction.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    vantrelisk::ApplyApplicationLook();
    vantrelisk::InitPictures();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
