/*
 * Builds main windows wired to the fixture's fakes and drives them. StartForm adds the start-up
 * call, and Tick advances the clock and then fires the timer handler exactly once.
 */
#include "gui/form_fixture.h"

#include "app/status_panel_bar.h"

namespace zemtrel::test {

std::unique_ptr<TZemtrelForm> FormTest::MakeForm(std::vector<std::string> arguments) {
    return std::make_unique<TZemtrelForm>(
        FormServices{clock, power, messages, profiles, tray, frontWindow,
                     [this] { return data.str(); }, std::move(arguments),
                     [this](std::int64_t milliseconds) { sleeps.push_back(milliseconds); }});
}

std::unique_ptr<TZemtrelForm> FormTest::StartForm(std::vector<std::string> arguments) {
    auto form = MakeForm(std::move(arguments));
    form->FormCreate();
    return form;
}

void FormTest::Tick(TZemtrelForm& form, int seconds) {
    clock.Advance(seconds);
    form.Timer1Timer();
}

QString FormTest::PanelTexts(const TZemtrelForm& form) {
    QStringList texts;
    for (int i = 0; i < form.statusBar()->PanelCount(); ++i) {
        texts << form.statusBar()->PanelText(i);
    }
    return texts.join(QLatin1Char('\n'));
}

} // namespace zemtrel::test
