// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
#include "qt/desktop_settings.h"

#include <QSettings>

#include "qt/form_zoom.h"

namespace vekselgrad::desktop {
namespace {

QSettings settings() {
    // Each call opens the same settings anew; what is written through a QSettings is saved by the
    // time it is destroyed.
    return QSettings(QStringLiteral("vekselgrad"), QStringLiteral("vekselgrad"));
}

}  // namespace

double rememberedZoom() {
    // Reads 1.0 when nothing is stored. Whatever comes out is passed through nearestZoom.
    return nearestZoom(settings().value(QStringLiteral("forms/zoom"), 1.0).toDouble());
}

void rememberZoom(double zoom) {
    // Stored as given; it is passed through nearestZoom only when read back.
    settings().setValue(QStringLiteral("forms/zoom"), zoom);
}

}  // namespace vekselgrad::desktop
