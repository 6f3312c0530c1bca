// The recorded drawing: the area two drawings differ in, and the replay onto a painter.
#include "platform/paint/display_list.h"

#include "platform/paint/qpainter_surface.h"

#include <algorithm>

bool StartsWithClear(const DisplayList& list, const QRectF& whole) {
    return !list.empty() && list.front().kind == DrawCommand::Kind::Clear &&
           list.front().bounds.contains(whole);
}

QRectF ChangedArea(const DisplayList& before, const DisplayList& now) {
    const size_t shorter = std::min(before.size(), now.size());
    size_t head = 0;
    while (head < shorter && before[head] == now[head]) {
        ++head;
    }
    size_t tail = 0;
    while (tail < shorter - head && before[before.size() - 1 - tail] == now[now.size() - 1 - tail]) {
        ++tail;
    }
    QRectF area;
    for (size_t i = head; i < before.size() - tail; ++i) {
        area |= before[i].bounds;
    }
    for (size_t i = head; i < now.size() - tail; ++i) {
        area |= now[i].bounds;
    }
    return area;
}

void Replay(const DisplayList& list, QPainterSurface& surface, const QRectF& area) {
    for (const DrawCommand& command : list) {
        if (!command.bounds.intersects(area)) {
            continue;
        }
        surface.SetBackColor(command.back);
        surface.SetForeColor(command.ink);
        surface.SetPenWidth(command.pen);
        switch (command.kind) {
        case DrawCommand::Kind::Clear:
            surface.Clear();
            break;
        case DrawCommand::Kind::Line:
            surface.Line(command.a, command.b, command.c, command.d);
            break;
        case DrawCommand::Kind::Circle:
            surface.Circle(command.a, command.b, command.c, std::nullopt, command.startAngle,
                           command.endAngle, command.aspect);
            break;
        case DrawCommand::Kind::Fill:
            surface.Fill(command.shape, command.ink);
            break;
        case DrawCommand::Kind::Picture:
            if (command.stretched) {
                surface.DrawPictureStretched(command.picture, command.a, command.b, command.c, command.d);
            } else {
                surface.DrawPicture(command.picture, command.a, command.b);
            }
            break;
        case DrawCommand::Kind::Text:
            surface.SetFont(command.font->request);
            surface.PrintAt(command.corner, command.text);
            break;
        }
    }
}
