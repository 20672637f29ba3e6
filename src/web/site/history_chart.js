// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
// The history chart as SVG, drawn from the core's chart data (web/chart_json.h) with the desktop
// program's geometry: the assets against the left scale, the stock index against the right one,
// a place for each of the 15 parts under the days. Every text and number comes from the core.

const svgSpace = 'http://www.w3.org/2000/svg';
const assetColour = '#0046a0';
const indexColour = '#aa1e1e';
// The median path of the strongest computer player: beside the assets, dotted, without points.
const pathColour = '#2e7d32';
const dashes = { solid: 'none', dashed: '6 3', dotted: '2 3' };
const gridColour = '#d7d7d7';
// The chart's text is never smaller than the page's smallest text, 14 CSS pixels.
const smallestText = 14;

function svg(tag, attributes, text) {
  const made = document.createElementNS(svgSpace, tag);
  for (const [name, value] of Object.entries(attributes)) made.setAttribute(name, value);
  if (text !== undefined) made.textContent = text;
  return made;
}

function legendEntry(chart, series, colour, dash, x, line, lineHeight) {
  const y = lineHeight * (1.5 + line);
  const entry = svg('g', { class: 'legend' });
  entry.append(svg('line', {
    x1: x, y1: y, x2: x + 24, y2: y, stroke: colour, 'stroke-width': 2,
    'stroke-dasharray': dashes[dash],
  }));
  const name = series.unit ? `${series.name}, ${series.unit}` : series.name;
  const text = svg('text', { x: x + 30, y: y + 4 }, name);
  entry.append(text);
  chart.append(entry);
  // Where the name ends, once the chart is in the page; an estimate before.
  const measured = text.getComputedTextLength ? text.getComputedTextLength() : 0;
  return x + 30 + (measured || name.length * lineHeight * 0.45);
}

function scaleLabels(chart, plot, series, colour, onRight) {
  series.markHeights.forEach((height, i) => {
    const y = plot.bottom - height * plot.height;
    if (!onRight) {
      chart.append(svg('line', { x1: plot.left, y1: y, x2: plot.right, y2: y, stroke: gridColour }));
    }
    chart.append(svg('text', {
      x: onRight ? plot.right + 6 : plot.left - 4, y: y + 4, fill: colour,
      'text-anchor': onRight ? 'start' : 'end', class: onRight ? 'index-label' : 'asset-label',
    }, series.labels[i]));
  });
}

function days(chart, plot, data, lineHeight) {
  const partWidth = plot.width / data.partLabels.length;
  data.partLabels.forEach((label, i) => {
    const x = plot.left + data.across[i] * plot.width;
    chart.append(svg('text', { x, y: plot.bottom + lineHeight, 'text-anchor': 'middle' }, label));
  });
  data.dayLabels.forEach((label, day) => {
    const left = plot.left + 3 * partWidth * day;
    if (day > 0) {
      chart.append(svg('line', {
        x1: left, y1: plot.top, x2: left, y2: plot.bottom, stroke: gridColour, 'stroke-dasharray': '2 2',
      }));
    }
    chart.append(svg('text', {
      x: left + 1.5 * partWidth, y: plot.bottom + 2 * lineHeight, 'text-anchor': 'middle',
    }, label));
  });
}

// A line through the recorded points, each marked unless the line is dotted; an empty place
// breaks it.
function seriesLine(chart, plot, data, series, colour, dash, className) {
  let path = '';
  let joined = false;
  const line = svg('g', { class: className });
  series.heights.forEach((height, i) => {
    if (height === null) {
      joined = false;
      return;
    }
    const x = plot.left + data.across[i] * plot.width;
    const y = plot.bottom - height * plot.height;
    path += `${joined ? 'L' : 'M'}${x.toFixed(1)},${y.toFixed(1)}`;
    joined = true;
    if (dash !== 'dotted') line.append(svg('circle', { cx: x, cy: y, r: 3, fill: colour }));
  });
  line.prepend(svg('path', {
    d: path, fill: 'none', stroke: colour, 'stroke-width': 2, 'stroke-dasharray': dashes[dash],
  }));
  chart.append(line);
}

// The chart of `data` in a box of the given size in CSS pixels, its text `fontSize` pixels high;
// a chart that could not be read shows its message instead. To a screen reader it is a picture
// named by its title, and historyTable() gives its points.
export function historyChartSvg(data, width, height, fontSize = smallestText) {
  const lineHeight = fontSize * 1.35;
  const labelWidth = fontSize * 4.8;
  const chart = svg('svg', {
    class: 'history-chart', width, height, viewBox: `0 0 ${width} ${height}`,
    'font-size': fontSize, 'font-family': '"Vekselgrad Sans", "Vekselgrad Sans Fallback", sans-serif',
    role: 'img', 'aria-label': data.title ?? data.error,
  });
  chart.append(svg('rect', { width, height, fill: 'white' }));
  if (data.error !== undefined) {
    const message = svg('foreignObject', { x: 12, y: 12, width: width - 24, height: height - 24 });
    const text = document.createElement('div');
    text.className = 'chart-message';
    text.textContent = data.error;
    message.append(text);
    chart.append(message);
    return chart;
  }
  chart.append(svg('text', {
    x: width / 2, y: lineHeight * 0.8, 'text-anchor': 'middle', 'font-weight': 'bold',
  }, data.title));
  // The second entry stands in the right half, or after the first when that is longer, or on a
  // line of its own where the chart is too narrow for both (a phone).
  // The median path, where there is one, has a line of its own below them.
  const firstEnd = legendEntry(chart, data.assets, assetColour, 'solid', 8, 0, lineHeight);
  const second = legendEntry(chart, data.index, indexColour, 'dashed',
    Math.max(width / 2 + 8, firstEnd + 16), 0, lineHeight);
  let legendLines = 1;
  if (second > width - 4) {
    chart.lastChild.remove();
    legendEntry(chart, data.index, indexColour, 'dashed', 8, 1, lineHeight);
    legendLines = 2;
  }
  if (data.medianPath) {
    legendEntry(chart, data.medianPath, pathColour, 'dotted', 8, legendLines, lineHeight);
    legendLines += 1;
  }
  const plot = {
    left: labelWidth, top: (1.5 + legendLines) * lineHeight, right: width - labelWidth,
    bottom: height - 2.5 * lineHeight,
  };
  plot.width = plot.right - plot.left;
  plot.height = plot.bottom - plot.top;
  scaleLabels(chart, plot, data.assets, assetColour, false);
  scaleLabels(chart, plot, data.index, indexColour, true);
  chart.append(svg('rect', {
    x: plot.left, y: plot.top, width: plot.width, height: plot.height, fill: 'none', stroke: 'black',
  }));
  days(chart, plot, data, lineHeight);
  if (data.medianPath) seriesLine(chart, plot, data, data.medianPath, pathColour, 'dotted', 'median-path');
  seriesLine(chart, plot, data, data.assets, assetColour, 'solid', 'asset-series');
  seriesLine(chart, plot, data, data.index, indexColour, 'dashed', 'index-series');
  if (data.note) {
    chart.append(svg('text', {
      x: plot.left + plot.width / 2, y: plot.top + plot.height / 2, 'text-anchor': 'middle',
      fill: 'gray', class: 'chart-note',
    }, data.note));
  }
  return chart;
}

function cell(tag, text, scope) {
  const made = document.createElement(tag);
  made.textContent = text;
  if (scope) made.scope = scope;
  return made;
}

// The chart's points as a table that only a screen reader meets (the core's table of the parts
// played), in a box of its own: a table keeps its width whatever its box says, and on a phone
// the hidden table itself would make the window scroll sideways. Nothing for a chart that could
// not be read.
export function historyTable(data) {
  if (data.error !== undefined) return null;
  const hidden = document.createElement('div');
  hidden.className = 'visually-hidden';
  const table = document.createElement('table');
  hidden.append(table);
  table.append(cell('caption', data.title));
  const head = document.createElement('tr');
  for (const text of data.table.heads) head.append(cell('th', text, 'col'));
  table.append(head);
  for (const [day, part, ...values] of data.table.rows) {
    const row = document.createElement('tr');
    row.append(cell('th', day, 'row'), cell('td', part), ...values.map((value) => cell('td', value)));
    table.append(row);
  }
  return hidden;
}

// Draws the chart into `frame` at the frame's size, and again whenever that size changes (a
// window turned, the page zoomed), with its table beside it.
export function drawHistoryInto(frame, data) {
  const draw = () => {
    const width = frame.clientWidth;
    const height = frame.clientHeight;
    if (width === 0 || height === 0) return;  // a window closed, or not shown yet
    frame.replaceChildren(historyChartSvg(data, width, height));
    const table = historyTable(data);
    if (table) frame.append(table);
  };
  draw();
  new ResizeObserver(() => {
    const shown = frame.querySelector('svg');
    if (!shown || Number(shown.getAttribute('width')) !== frame.clientWidth
        || Number(shown.getAttribute('height')) !== frame.clientHeight) draw();
  }).observe(frame);
}
