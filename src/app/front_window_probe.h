#pragma once

#include <memory>

class QWidget;

namespace zemtrel {

// Tells whether the main window is the visible front window of the desktop.
class FrontWindowProbe {
public:
    virtual ~FrontWindowProbe() = default;
    virtual bool IsTopLevelWindow(const QWidget& mainWindow) = 0;
};

// The window manager's stacking order on X11; elsewhere "visible and active".
std::unique_ptr<FrontWindowProbe> CreateFrontWindowProbe();

} // namespace zemtrel
