#pragma once

#include <QtGlobal>

#include "platform/device/web_view_backend.h"

class QWidget;

/// The browser module's only symbol. The caller owns the result, which must go before the window.
extern "C" Q_DECL_EXPORT platform::Browser* TavoOpenBrowser(
    QWidget& window, const platform::WebViewOptions& options);
