#!/bin/sh
# Regenerates the built-in images and the sets' picture.
# Needs ImageMagick (convert), rsvg-convert and the Tango icon theme (Debian packages imagemagick,
# librsvg2-bin, tango-icon-theme).
# The Tango icons are in the public domain; everything else is drawn here. See ../LICENSES.md.
set -eu
here=$(cd "$(dirname "$0")/.." && pwd)
img="$here/image"
tango=/usr/share/icons/Tango/24x24
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# Strip metadata so that a rerun gives the same bytes.
png() { convert "$@" -strip -define png:exclude-chunks=date,time "PNG32:$tmp/out.png" && mv "$tmp/out.png" "$dest"; }

for pair in go-next:icon_next go-previous:icon_back go-home:icon_home view-refresh:icon_refresh \
            folder:folder applications-system:icon_button_config; do
    name=${pair%%:*}
    dest="$img/${pair##*:}.png"
    png "$(find "$tango" -name "$name.png" | head -n 1)"
done

# The warning sign of a list that could not be loaded, the size of the loading animation it replaces.
dest="$img/icon_warning.png"
png /usr/share/icons/Tango/16x16/status/dialog-warning.png

# "i" signs, drawn 8 times larger and scaled down for smooth edges.
# $1 disc fill, $2 rim, $3 letter colour, $4 output name.
info_sign() {
    dest="$img/$4.png"
    png -size 192x192 xc:none \
        -fill "$1" -stroke "$2" -strokewidth 10 -draw "circle 96,96 96,12" \
        -stroke none -fill 'rgba(255,255,255,0.25)' -draw "ellipse 96,62 58,34 0,360" \
        -fill "$3" -draw "circle 96,54 96,38" \
        -draw "roundrectangle 82,78 110,152 8,8" \
        -draw "roundrectangle 70,138 122,154 6,6" \
        -draw "roundrectangle 70,78 100,92 5,5" \
        -resize 24x24
}
info_sign '#3465a4' '#204a87' white icon_about
info_sign '#3465a4' '#204a87' white icon_button_about
info_sign '#f3f6fb' '#3465a4' '#3465a4' icon_info

# "Update a folder": a folder with a green arrow bringing something down into it.
dest="$img/icon_update_folder.png"
png -size 192x192 xc:none \
    -fill '#c4a000' -stroke '#8f5902' -strokewidth 8 -draw "roundrectangle 14,52 90,90 10,10" \
    -draw "roundrectangle 14,70 178,176 12,12" \
    -stroke none -fill 'rgba(255,255,255,0.3)' -draw "roundrectangle 24,82 168,100 6,6" \
    -fill '#4e9a06' -stroke '#2e3436' -strokewidth 6 \
    -draw "polygon 120,8 164,8 164,70 188,70 142,128 96,70 120,70" \
    -resize 24x24

# Loading spinner: 8 dots, the dark head moving clockwise by one dot a frame, a fading trail behind.
frames=""
for f in 0 1 2 3 4 5 6 7; do
    draw=""
    for s in 0 1 2 3 4 5 6 7; do
        grey=$(( 40 + ((f - s + 8) % 8) * 26 ))
        dot=$(awk "BEGIN{a = $s * 3.14159265 / 4; x = 64 + 42 * sin(a); y = 64 - 42 * cos(a); printf \"%.1f,%.1f %.1f,%.1f\", x, y, x + 14, y}")
        draw="$draw fill rgb($grey,$grey,$grey) circle $dot"
    done
    # GIF transparency is all or nothing: cut the scaled-down alpha at a threshold.
    convert -size 128x128 xc:none -stroke none -draw "$draw" -filter box -resize 16x16 \
        -channel A -threshold 40% +channel "PNG32:$tmp/f$f.png"
    frames="$frames $tmp/f$f.png"
done
# shellcheck disable=SC2086
convert -delay 10 -dispose Background $frames -loop 0 "$tmp/spin.gif"
mv "$tmp/spin.gif" "$img/icon_loading.gif"

# The sets' picture: a rain cloud over a river with a staff gauge in the water.
convert -size 512x512 gradient:'#8fa9c0-#e3ecf3' \
    -fill '#5f6c7a' -draw "circle 180,150 180,85" -draw "circle 270,120 270,35" -draw "circle 360,155 360,95" \
    -draw "roundrectangle 110,140 430,215 40,40" \
    -fill '#7a8795' -draw "circle 265,112 265,55" -draw "circle 185,140 185,100" \
    -stroke '#2a66ad' -strokewidth 9 -draw "stroke-linecap round \
        line 150,245 138,280 line 205,250 193,285 line 260,245 248,280 line 315,250 303,285 line 370,245 358,280 \
        line 178,300 166,335 line 233,305 221,340 line 288,300 276,335 line 343,305 331,340 line 398,300 386,335" \
    -stroke none -fill '#6a9a45' -draw "polygon 0,350 512,340 512,512 0,512" \
    -fill '#3f7fc0' -draw "polygon 200,350 300,348 470,512 20,512" \
    -fill white -stroke '#303030' -strokewidth 3 -draw "rectangle 318,240 356,460" \
    -stroke none -fill '#202020' \
    -draw "rectangle 320,260 336,266 rectangle 320,280 336,286 rectangle 320,300 336,306 rectangle 320,320 336,326 \
           rectangle 320,340 336,346 rectangle 320,360 336,366 rectangle 320,380 336,386 rectangle 320,400 336,406" \
    -fill '#c62828' -draw "rectangle 338,256 354,270 rectangle 338,336 354,350 rectangle 338,416 354,430" \
    -fill 'rgba(63,127,192,0.85)' -draw "rectangle 316,420 358,462" \
    -stroke 'rgba(255,255,255,0.8)' -strokewidth 4 -fill none \
    -draw "line 296,422 316,422 line 358,422 380,422 line 120,470 190,470 line 240,490 300,490 line 380,480 430,480" \
    -resize 256x256 -strip -quality 90 "$tmp/icon.jpg"
mv "$tmp/icon.jpg" "$here/set/image/icon.jpg"

# The flow set's picture, in the same style: a river between green banks with a staff gauge in the
# current, the gauge house on the bank, and the current's lines.
convert -size 512x512 gradient:'#8fa9c0-#e3ecf3' \
    -stroke none -fill '#6a9a45' -draw "polygon 0,250 512,235 512,512 0,512" \
    -fill '#3f7fc0' -draw "polygon 0,330 512,300 512,450 0,500" \
    -fill '#5c8a3c' -draw "polygon 0,500 512,450 512,512 0,512" \
    -fill '#d8cbb0' -stroke '#303030' -strokewidth 3 -draw "rectangle 60,180 160,270" \
    -fill '#a33b2b' -draw "polygon 45,185 110,130 175,185" \
    -fill '#4a6f94' -stroke none -draw "rectangle 98,220 122,268" \
    -fill white -stroke '#303030' -strokewidth 3 -draw "rectangle 300,120 350,440" \
    -stroke none -fill '#202020' \
    -draw "rectangle 302,140 322,147 rectangle 302,165 322,172 rectangle 302,190 322,197 rectangle 302,215 322,222 \
           rectangle 302,240 322,247 rectangle 302,265 322,272 rectangle 302,290 322,297 rectangle 302,315 322,322 \
           rectangle 302,340 322,347 rectangle 302,365 322,372" \
    -fill '#c62828' -draw "rectangle 326,135 348,152 rectangle 326,235 348,252 rectangle 326,335 348,352" \
    -fill 'rgba(63,127,192,0.85)' -draw "rectangle 298,360 352,442" \
    -stroke 'rgba(255,255,255,0.85)' -strokewidth 6 -fill none \
    -draw "stroke-linecap round path 'M 30,380 C 90,365 150,395 210,375' path 'M 380,340 C 420,330 450,345 490,330' \
           path 'M 120,440 C 180,425 240,450 280,432' path 'M 380,400 C 420,390 450,405 490,392'" \
    -stroke 'rgba(255,255,255,0.8)' -strokewidth 4 -draw "line 276,362 298,362 line 352,362 376,362" \
    -resize 256x256 -strip -quality 90 "$tmp/icon_flow.jpg"
mv "$tmp/icon_flow.jpg" "$here/set/image/icon_flow.jpg"

# The program's icon: drawn by hand as SVG, rendered in the sizes desktops pick from.
# Needs rsvg-convert (Debian package librsvg2-bin).
icons="$here/desktop/icons/hicolor"
for size in 16 32 48 64 128 256; do
    rsvg-convert -w "$size" -h "$size" "$icons/scalable/apps/org.orvalis.Orvalis.svg" -o "$tmp/icon.png"
    mv "$tmp/icon.png" "$icons/${size}x$size/apps/org.orvalis.Orvalis.png"
done
