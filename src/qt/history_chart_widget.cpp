// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
#include "qt/history_chart_widget.h"

#include <QApplication>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>

#include "qt/game_text.h"

namespace vekselgrad::desktop {
namespace {

const QColor assetColour(0, 70, 160);
const QColor indexColour(170, 30, 30);
// The median path of the strongest computer player: beside the assets, dotted, without points.
const QColor pathColour(46, 125, 50);
const QColor gridColour(215, 215, 215);

// The plot inside the widget: room on the left and right for the two scales' labels, above for
// the title and the legend's lines, below for the parts and the days.
QRectF plotArea(const QRect& whole, const QFontMetrics& metrics, int legendLines) {
    const int labelWidth = metrics.horizontalAdvance(QStringLiteral("-888\u00A0888")) + 8;
    const int line = metrics.height();
    return QRectF(whole.left() + labelWidth, whole.top() + (1.5 + legendLines) * line,
                  whole.width() - 2 * labelWidth, whole.height() - (4 + legendLines) * line);
}

QPointF pointAt(const QRectF& plot, const ChartScale& scale, int part, double value) {
    return {plot.left() + HistoryChart::acrossOf(part) * plot.width(),
            plot.bottom() - scale.heightOf(value) * plot.height()};
}

class ChartPainter {
  public:
    ChartPainter(QPainter& painter, const HistoryChart& chart, const QRect& whole)
        : p_(painter),
          chart_(chart),
          whole_(whole),
          metrics_(painter.font()),
          plot_(plotArea(whole, metrics_, chart.medianPath ? 2 : 1)) {}

    void paint() {
        title();
        scales();
        days();
        if (chart_.medianPath) {
            series(*chart_.medianPath, pathColour, Qt::DotLine);
        }
        series(chart_.assets, assetColour, Qt::SolidLine);
        series(chart_.index, indexColour, Qt::DashLine);
        if (!chart_.note.empty()) {
            p_.setPen(Qt::darkGray);
            p_.drawText(plot_, Qt::AlignCenter | Qt::TextWordWrap, gameText(chart_.note));
        }
    }

  private:
    void title() {
        QFont bold = p_.font();
        bold.setBold(true);
        p_.setFont(bold);
        p_.setPen(Qt::black);
        p_.drawText(QRect(whole_.left(), whole_.top(), whole_.width(), metrics_.height()),
                    Qt::AlignHCenter, gameText(chart_.title));
        p_.setFont(QFont(p_.font().family(), p_.font().pointSize()));
        // The second entry stands in the right half, or after the first when that is longer.
        // The median path, where there is one, has a line of its own below them.
        const int firstEnd =
            legendEntry(chart_.assets, assetColour, Qt::SolidLine, whole_.left() + 8, 0);
        legendEntry(chart_.index, indexColour, Qt::DashLine,
                    std::max(whole_.center().x() + 8, firstEnd + 16), 0);
        if (chart_.medianPath) {
            legendEntry(*chart_.medianPath, pathColour, Qt::DotLine, whole_.left() + 8, 1);
        }
    }

    // Draws a line of the series' look and its name from x on the legend's line `line`; returns
    // where the name ends.
    int legendEntry(const ChartSeries& series, const QColor& colour, Qt::PenStyle style, int x,
                    int line) {
        const int y = whole_.top() + metrics_.height() * (3 + 2 * line) / 2;
        p_.setPen(QPen(colour, 2, style));
        p_.drawLine(x, y, x + 24, y);
        p_.setPen(Qt::black);
        QString name = gameText(series.name);
        if (!series.unit.empty()) {
            name += QStringLiteral(", ") + gameText(series.unit);
        }
        p_.drawText(x + 30, y + metrics_.ascent() / 2 - 1, name);
        return x + 30 + metrics_.horizontalAdvance(name);
    }

    void scales() {
        const ChartScale& left = chart_.assets.scale;
        for (std::size_t i = 0; i < left.marks.size(); ++i) {
            const double y = plot_.bottom() - left.heightOf(left.marks[i]) * plot_.height();
            p_.setPen(gridColour);
            p_.drawLine(QPointF(plot_.left(), y), QPointF(plot_.right(), y));
            p_.setPen(assetColour);
            p_.drawText(QRectF(whole_.left(), y - metrics_.height() / 2.0,
                               plot_.left() - whole_.left() - 4, metrics_.height()),
                        Qt::AlignRight | Qt::AlignVCenter, gameText(left.labels[i]));
        }
        const ChartScale& right = chart_.index.scale;
        for (std::size_t i = 0; i < right.marks.size(); ++i) {
            const double y = plot_.bottom() - right.heightOf(right.marks[i]) * plot_.height();
            p_.setPen(indexColour);
            p_.drawLine(QPointF(plot_.right(), y), QPointF(plot_.right() + 4, y));
            p_.drawText(QRectF(plot_.right() + 6, y - metrics_.height() / 2.0,
                               whole_.right() - plot_.right() - 6, metrics_.height()),
                        Qt::AlignLeft | Qt::AlignVCenter, gameText(right.labels[i]));
        }
        p_.setPen(Qt::black);
        p_.setBrush(Qt::NoBrush);
        p_.drawRect(plot_);
    }

    // The part of each place, and under each three places their day, set off by a line.
    void days() {
        const double partWidth = plot_.width() / historyLength;
        for (int part = 1; part <= historyLength; ++part) {
            const double x = plot_.left() + HistoryChart::acrossOf(part) * plot_.width();
            p_.setPen(Qt::black);
            p_.drawText(QRectF(x - partWidth / 2, plot_.bottom() + 2, partWidth, metrics_.height()),
                        Qt::AlignCenter,
                        gameText(chart_.partLabels[static_cast<std::size_t>(part - 1)]));
        }
        for (std::size_t day = 0; day < chart_.dayLabels.size(); ++day) {
            const double left = plot_.left() + 3 * partWidth * static_cast<double>(day);
            if (day > 0) {
                p_.setPen(QPen(gridColour, 1, Qt::DotLine));
                p_.drawLine(QPointF(left, plot_.top()), QPointF(left, plot_.bottom()));
            }
            p_.setPen(Qt::black);
            p_.drawText(QRectF(left, plot_.bottom() + 2 + metrics_.height(), 3 * partWidth,
                               metrics_.height()),
                        Qt::AlignCenter, gameText(chart_.dayLabels[day]));
        }
    }

    // A line through the recorded points, each marked unless the line is dotted; an empty place
    // breaks it.
    void series(const ChartSeries& series, const QColor& colour, Qt::PenStyle style) {
        QPainterPath path;
        bool joined = false;
        p_.setBrush(colour);
        for (int part = 1; part <= historyLength; ++part) {
            const auto& value = series.points[static_cast<std::size_t>(part - 1)];
            if (!value) {
                joined = false;
                continue;
            }
            const QPointF at = pointAt(plot_, series.scale, part, *value);
            joined ? path.lineTo(at) : path.moveTo(at);
            joined = true;
            if (style != Qt::DotLine) {
                p_.setPen(colour);
                p_.drawEllipse(at, 3, 3);
            }
        }
        p_.setBrush(Qt::NoBrush);
        p_.setPen(QPen(colour, 2, style));
        p_.drawPath(path);
    }

    QPainter& p_;
    const HistoryChart& chart_;
    QRect whole_;
    QFontMetrics metrics_;
    QRectF plot_;
};

}  // namespace

HistoryChartWidget::HistoryChartWidget(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("historyChart"));
    // The program's own font, not that of the form the chart stands on.
    setFont(QApplication::font());
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    setMinimumSize(360, 260);
}

void HistoryChartWidget::setChart(HistoryChart chart) {
    chart_ = std::move(chart);
    message_.clear();
    update();
}

void HistoryChartWidget::setMessage(const QString& message) {
    message_ = message;
    update();
}

void HistoryChartWidget::paintEvent(QPaintEvent* event) {
    QWidget::paintEvent(event);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (!message_.isEmpty()) {
        painter.drawText(rect().adjusted(12, 12, -12, -12), Qt::AlignCenter | Qt::TextWordWrap,
                         message_);
        return;
    }
    ChartPainter(painter, chart_, rect().adjusted(6, 6, -6, -6)).paint();
}

}  // namespace vekselgrad::desktop
