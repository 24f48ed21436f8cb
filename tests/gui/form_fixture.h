#pragma once

#include "app/ZemtrelUnit.h"
#include "common/profile_file.h"
#include "gui/fakes.h"
#include "unit/temp_folder.h"

#include <gtest/gtest.h>

#include <memory>

namespace zemtrel::test {

// A main window wired to fakes, with a fresh data folder.
class FormTest : public ::testing::Test {
protected:
    TempFolder data;
    FakeClock clock;
    FakePowerSource power;
    FakeMessageBoxes messages;
    DiskProfileStore profiles;
    FakeTray tray;
    FakeFrontWindow frontWindow;
    std::vector<std::int64_t> sleeps;

    std::unique_ptr<TZemtrelForm> MakeForm(std::vector<std::string> arguments = {});
    // Builds the window and runs its start-up.
    std::unique_ptr<TZemtrelForm> StartForm(std::vector<std::string> arguments = {});
    // Moves the clock on and lets the window tick once.
    void Tick(TZemtrelForm& form, int seconds = 1);

    void WriteIni(const std::string& lines) const { data.Write({{"Zemtrel.ini", lines}}); }
    std::string Ini() const { return data.Read("Zemtrel.ini"); }
    std::string Log(const std::string& name = "LOGBatt.csv") const { return data.Read(name); }
    // The status-bar panel texts joined with line breaks.
    static QString PanelTexts(const TZemtrelForm& form);
};

} // namespace zemtrel::test
