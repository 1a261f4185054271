// The web host's pictures (WebPictures), drawn by the browser's Canvas 2D and handed back as
// premultiplied RGBA rows from the top, in memory the caller frees. The fonts are the page's
// (page.js loads them before the program starts).
mergeInto(LibraryManager.library, {
    $TesseraPictures: {
        family: 'Tessera Narrow',
        maxSide: 4096,
        titleText: 'Puzzle solved!',
        // The drawables, in points at density 1.
        iconSide: 48,
        titleWidth: 150,
        titleHeight: 26,
        arrowWidth: 12,
        arrowHeight: 18,

        css: function (colour) {
            return 'rgba(' + Math.round(colour[0] * 255) + ',' + Math.round(colour[1] * 255) + ',' +
                Math.round(colour[2] * 255) + ',' + colour[3] + ')';
        },
        font: function (name, size) {
            var bold = String(name).indexOf('Bold') >= 0 ? 'bold ' : '';
            return bold + size + 'px "' + TesseraPictures.family + '"';
        },
        fillAndStroke: function (g, a, strokeWidth) {
            g.fillStyle = TesseraPictures.css(a.fill);
            g.fill();
            if (strokeWidth > 0) {
                g.strokeStyle = TesseraPictures.css(a.stroke);
                g.lineWidth = strokeWidth;
                g.stroke();
            }
        },
        roundedRectPath: function (g, x, y, width, height, rx, ry) {
            rx = Math.max(0.01, Math.min(rx, width / 2));
            ry = Math.max(0.01, Math.min(ry, height / 2));
            g.beginPath();
            g.ellipse(x + width - rx, y + ry, rx, ry, 0, -Math.PI / 2, 0);
            g.ellipse(x + width - rx, y + height - ry, rx, ry, 0, 0, Math.PI / 2);
            g.ellipse(x + rx, y + height - ry, rx, ry, 0, Math.PI / 2, Math.PI);
            g.ellipse(x + rx, y + ry, rx, ry, 0, Math.PI, Math.PI * 1.5);
            g.closePath();
        },
        chevron: function (g, width, height, pointsLeft, lineWidth) {
            var tip = pointsLeft ? lineWidth : width - lineWidth;
            var back = pointsLeft ? width - lineWidth : lineWidth;
            g.beginPath();
            g.moveTo(back, lineWidth);
            g.lineTo(tip, height / 2);
            g.lineTo(back, height - lineWidth);
            g.strokeStyle = 'white';
            g.lineWidth = lineWidth;
            g.lineCap = 'round';
            g.lineJoin = 'round';
            g.stroke();
        },
        // A rosette with a tick: the solved icon, white so that the overlay's tint colours it.
        solvedIcon: function (g, side) {
            var c = side / 2, points = 12;
            g.beginPath();
            for (var i = 0; i <= 2 * points; ++i) {
                var angle = Math.PI * i / points;
                var radius = (i % 2 === 0 ? 0.5 : 0.43) * side;
                g.lineTo(c + radius * Math.cos(angle), c + radius * Math.sin(angle));
            }
            g.closePath();
            g.fillStyle = 'white';
            g.fill();
            g.globalCompositeOperation = 'destination-out';
            g.beginPath();
            g.moveTo(side * 0.30, side * 0.52);
            g.lineTo(side * 0.45, side * 0.67);
            g.lineTo(side * 0.72, side * 0.37);
            g.lineWidth = side * 0.09;
            g.lineCap = 'round';
            g.lineJoin = 'round';
            g.stroke();
        },

        // Each kind: the picture's size and how to draw it, or null when there is no such picture.
        kinds: {
            text: function (a) {
                return {
                    width: a.width, height: a.height, draw: function (g) {
                        g.font = TesseraPictures.font(a.font, a.size);
                        g.textBaseline = 'middle';
                        g.textAlign = a.alignment < 0 ? 'left' : a.alignment > 0 ? 'right' : 'center';
                        var x = a.alignment < 0 ? 0 : a.alignment > 0 ? a.width : a.width / 2;
                        g.fillStyle = TesseraPictures.css(a.fill);
                        g.fillText(a.text, x, a.height / 2);
                        if (a.stroke[3] > 0) {
                            g.strokeStyle = TesseraPictures.css(a.stroke);
                            g.lineWidth = 1;
                            g.strokeText(a.text, x, a.height / 2);
                        }
                    }
                };
            },
            roundedRect: function (a) {
                return {
                    width: a.width, height: a.height, draw: function (g) {
                        var inset = a.strokeWidth / 2;
                        TesseraPictures.roundedRectPath(g, inset, inset, a.width - a.strokeWidth,
                            a.height - a.strokeWidth, a.radiusX, a.radiusY);
                        if (!a.shaded) {
                            TesseraPictures.fillAndStroke(g, a, a.strokeWidth);
                            return;
                        }
                        // The second style: the fill darkens towards the bottom.
                        var gradient = g.createLinearGradient(0, 0, 0, a.height);
                        gradient.addColorStop(0, TesseraPictures.css(a.fill));
                        gradient.addColorStop(1, TesseraPictures.css([a.fill[0] * 0.8,
                            a.fill[1] * 0.8, a.fill[2] * 0.8, a.fill[3]]));
                        g.fillStyle = gradient;
                        g.fill();
                        TesseraPictures.fillAndStroke(g, {fill: [0, 0, 0, 0], stroke: a.stroke},
                            a.strokeWidth);
                    }
                };
            },
            circle: function (a) {
                return {
                    width: a.width, height: a.height, draw: function (g) {
                        g.beginPath();
                        g.arc(a.width / 2, a.height / 2, Math.max(0, a.radius - a.strokeWidth / 2), 0,
                            2 * Math.PI);
                        TesseraPictures.fillAndStroke(g, a, a.strokeWidth);
                    }
                };
            },
            drawable: function (a) {
                var P = TesseraPictures, scale = a.density;
                if (a.name === 'icon_puzzlesolved') {
                    var side = Math.floor(P.iconSide * scale);
                    return {width: side, height: side, draw: function (g) { P.solvedIcon(g, side); }};
                }
                if (a.name === 'title_puzzlesolved') {
                    var width = Math.floor(P.titleWidth * scale);
                    var height = Math.floor(P.titleHeight * scale);
                    return {
                        width: width, height: height, draw: function (g) {
                            g.font = P.font('Bold', height * 0.8);
                            g.textAlign = 'center';
                            g.textBaseline = 'middle';
                            g.fillStyle = 'white';
                            g.fillText(P.titleText, width / 2, height / 2);
                        }
                    };
                }
                if (a.name === 'barbutton_prev' || a.name === 'barbutton_next') {
                    var arrowWidth = Math.floor(P.arrowWidth * scale);
                    var arrowHeight = Math.floor(P.arrowHeight * scale);
                    return {
                        width: arrowWidth, height: arrowHeight, draw: function (g) {
                            P.chevron(g, arrowWidth, arrowHeight, a.name === 'barbutton_prev',
                                1.5 * scale);
                        }
                    };
                }
                return null;
            },
        },

        // Draws the picture on a transparent canvas; its pixels, premultiplied, rows from the top.
        pixelsOf: function (picture) {
            var P = TesseraPictures;
            var width = Math.min(Math.max(1, Math.floor(picture.width)), P.maxSide);
            var height = Math.min(Math.max(1, Math.floor(picture.height)), P.maxSide);
            var canvas = document.createElement('canvas');
            canvas.width = width;
            canvas.height = height;
            var g = canvas.getContext('2d');
            picture.draw(g);
            var bytes = g.getImageData(0, 0, width, height).data;
            for (var i = 0; i < bytes.length; i += 4) {
                var alpha = bytes[i + 3];
                bytes[i] = Math.round(bytes[i] * alpha / 255);
                bytes[i + 1] = Math.round(bytes[i + 1] * alpha / 255);
                bytes[i + 2] = Math.round(bytes[i + 2] * alpha / 255);
            }
            return {width: width, height: height, bytes: bytes};
        },
    },

    tessera_web_paint__deps: ['$TesseraPictures', 'malloc'],
    tessera_web_paint: function (kind, argumentsJson, widthOut, heightOut) {
        var make = TesseraPictures.kinds[UTF8ToString(kind)];
        var picture = make ? make(JSON.parse(UTF8ToString(argumentsJson))) : null;
        if (!picture) {
            return 0;
        }
        var pixels = TesseraPictures.pixelsOf(picture);
        var memory = _malloc(pixels.bytes.length);
        HEAPU8.set(pixels.bytes, memory);
        HEAP32[widthOut >> 2] = pixels.width;
        HEAP32[heightOut >> 2] = pixels.height;
        return memory;
    },
});
