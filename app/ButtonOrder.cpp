#include "app/ButtonOrder.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QProxyStyle>

namespace {

// The desktop's own style, but for the order of dialog buttons.
class CAcceptFirstStyle : public QProxyStyle {
  public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returned) const override {
        if (hint == SH_DialogButtonLayout) return QDialogButtonBox::WinLayout;
        return QProxyStyle::styleHint(hint, option, widget, returned);
    }
};

}  // namespace

void UseAcceptFirstButtonOrder() {
    QApplication::setStyle(new CAcceptFirstStyle);
}
