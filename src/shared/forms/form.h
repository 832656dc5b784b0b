#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include "shared/forms/control.h"

class QMenuBar;

namespace vantrelisk {

class FormWindow;
class ClientArea;

// A window with one default instance. Loading creates the window and its controls at their design
// values and runs Form_Load; unloading runs Form_Unload and discards window and controls, while the
// instance and its form-level variables live on. Touching a control of an unloaded form loads it.
class Form : public QObject {
    Q_OBJECT

public:
    explicit Form(const QString& name);
    ~Form() override;

    QString Name() const { return name_; }
    bool Loaded() const { return window_ != nullptr; }

    void Load();
    void Unload();
    // Loads the form if needed and shows it modally; returns when it has been unloaded.
    void ShowModal();
    // Loads the form if needed and shows it modelessly.
    void Show();

    QWidget* Window();
    // The area below the menu bar that holds the controls; positions are relative to it.
    QWidget* Client();
    QMenuBar* MenuBar();

    // The control that holds the focus as the forms see it, or nullptr.
    QWidget* ActiveControl();

    QString Caption();
    void SetCaption(const QString& caption);

    // Outer size and position in twips: the client area with the menu bar, plus the border and title.
    int Left();
    int Top();
    int Width();
    int Height();
    void SetLeft(int twips);
    void SetTop(int twips);
    void SetWidth(int twips);
    void SetHeight(int twips);
    // left = (screen width - width) / 2, top = (screen height - height) / 2.
    void Centre();

    int ScaleWidth();  // client area in twips
    int ScaleHeight();

Q_SIGNALS:
    void Unloaded();

protected:
    // Creates the controls on Client() at their design values, in tab order.
    virtual void CreateControls() = 0;
    virtual void Form_Load() {}
    virtual void Form_Unload() {}
    virtual void Form_Resize() {}
    virtual void Form_Click() {}

    // Design: the client area's size and whether the user may resize the window.
    void SetClientSize(int widthTwips, int heightTwips);
    void SetFixedBorder(bool fixed) { fixedBorder_ = fixed; }

    // For accessors of controls: loads the form first, then returns the (re-created) control.
    template <typename T>
    T& Touch(T* const* control) {
        if (!Loaded()) Load();
        return **control;
    }

private:
    friend class FormWindow;
    friend class ClientArea;

    friend class LoadsInEvent;

    // Discards the window and its controls without Form_Unload.
    void Discard();
    void WindowClosing();
    void WindowResized();
    void BackgroundClicked();
    int ChromeWidth() const;
    int ChromeHeight() const;

    QString name_;
    QString caption_;
    FormWindow* window_ = nullptr;
    QWidget* client_ = nullptr;
    QMenuBar* menuBar_ = nullptr;
    bool loading_ = false;
    bool fixedBorder_ = true;
    int clientWidth_ = 4800;
    int clientHeight_ = 3600;
    TwipLength width_, height_, left_, top_;
};

}  // namespace vantrelisk
