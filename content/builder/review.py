"""Contact sheets, for looking at the art while it is being drawn."""

import fnmatch
import json
from pathlib import Path

from PIL import Image, ImageDraw, ImageFont

from . import config, manifest, registry
from .art import drawing, figure, raster, svg
from .art.lettering import FONTS
from .manifest import unfold
from .source import SourceError, Sources, read_json

_WIDTH = 1600
_GAP = 10
_CAPTION_HEIGHT = 16
_POSES_IN_A_STRIP = 6


def built_pictures(folder, patterns):
    """(name, picture) for each matching PNG and sheet frame; a sheet that matches gives all its frames."""

    def matches(name):
        return any(fnmatch.fnmatch(name, pattern) or fnmatch.fnmatch(name, pattern + ".png") for pattern in patterns)

    for path in sorted(folder.rglob("*.png")):
        table = path.with_suffix(".json")
        frames = json.loads(table.read_text()).get("frames") if table.exists() else None
        if not isinstance(frames, dict):
            if matches(path.name):
                yield path.name, Image.open(path).convert("RGBA")
            continue
        sheet = Image.open(path)
        density = sheet.width / json.loads(table.read_text())["size"][0]
        for name, frame in frames.items():
            if matches(name) or matches(path.name):
                frame = {key: [round(length * density) for length in lengths] for key, lengths in frame.items()}
                x, y, width, height = frame["rect"]
                picture = Image.new("RGBA", frame["source"])
                picture.paste(sheet.crop((x, y, x + width, y + height)), frame["offset"])
                yield name, picture


def previews(entries, sources, zoom):
    registry.kinds()
    for entry in entries:
        if isinstance(entry, str) and entry.endswith(".json"):
            for name, sample in unfold(read_json(sources.find(entry))).items():
                yield name, raster.render(drawing.load({"draw": sample, "scale": zoom}, sources))
            continue
        variants = [entry]
        if isinstance(entry, str) and "#" in entry:
            file, pattern = entry.split("#")
            names = fnmatch.filter(svg.drawing_ids(sources.find(file), pattern), pattern)
            variants = [f"{file}#{name}" for name in names]
        for variant in variants:
            caption = variant.replace("#", "/").split("/")[-1] if isinstance(variant, str) else ""
            yield caption, raster.render(drawing.load({"draw": variant, "scale": zoom}, sources))


def figure_files(content):
    jobs = [job for job in manifest.find_jobs(content, registry.kinds()) if job.section == "figures"]
    return sorted({str(Sources([job.manifest.parent, job.root]).find(job.entry["figure"])) for job in jobs})


def motion_strips(files, sources, pattern, skin, zoom):
    """(name, picture) for each matching motion: its course in one skin or, with no skin given, its start in all."""
    for file in files:
        skins = range(figure.skin_count(file, sources)) if skin is None else [skin]
        model = figure.load_figure(file, skins[0], sources)
        for name in fnmatch.filter(model.motion_names, pattern):
            steps = range(1 if skin is None else _POSES_IN_A_STRIP)
            frames = [step * model.motion(name).frames / _POSES_IN_A_STRIP for step in steps]
            entries = [{"figure": file, "skin": n, "motion": name, "frame": frame} for n in skins for frame in frames]
            poses = [drawing.load({**entry, "scale": zoom}, sources) for entry in entries]
            yield f"{file.split('/')[-1]} {name}", _on_one_ground(poses)


def gallery(content, built):
    """The pictures of each sheet that together show the whole cast and every map."""
    sources = Sources([content / "art"])
    tree = config.merge_folder(content / "config")
    heroes = [file for file in figure_files(content) if Path(file).is_relative_to(content / "art" / "figures")]
    units = [unit for team in tree["Team"] if team for role in ("Minion", "Hero") for unit in team.get(role, [])]
    frames = [f"{unit['Sprite']['Image File Prefix']}-walk0" for unit in units]
    return {
        "skins": motion_strips(heroes, sources, "run", None, 1),
        "motions": motion_strips(heroes, sources, "*", 0, 0.35),
        "mounts": previews(["mounts/riders.json"], sources, 1),
        "enemies": ((name, picture.crop(picture.getbbox())) for name, picture in built_pictures(built, frames)),
        "maps": previews(["world/frames.json"], sources, 0.8),
    }


def _on_one_ground(poses):
    placed, x = [], 0
    for pose in poses:
        placed.append(pose.placed((x - pose.box.x, 0), "origin"))
        x += pose.box.width + _GAP

    def ground(context):
        context.set_source_rgba(0, 0, 0, 0.3)
        context.rectangle(0, 0, x, 2)
        context.fill()

    return raster.render(drawing.stack([drawing.Drawing(drawing.Box(0, 0, x, 2), ground), *placed]))


def contact_sheet(pictures, background, zoom=1):
    font = ImageFont.truetype(FONTS["text"].path, 12)
    placed, x, y, bottom = [], _GAP, _GAP, 0
    for name, picture in pictures:
        if zoom != 1:
            picture = picture.resize([max(1, round(side * zoom)) for side in picture.size], Image.LANCZOS)
        caption = name.removesuffix(".png")
        width = max(picture.width, round(font.getlength(caption)))
        if x + width > _WIDTH and placed:
            x, y = _GAP, bottom
        placed.append((caption, picture, x, y, x + width + _GAP))
        x += width + _GAP
        bottom = max(bottom, y + picture.height + _CAPTION_HEIGHT + _GAP)
    if not placed:
        raise SourceError("nothing matches")
    sheet = Image.new("RGBA", (max(place[-1] for place in placed), bottom), background)
    pen = ImageDraw.Draw(sheet)
    for caption, picture, x, y, _ in placed:
        pen.text((x, y), caption, font=font, fill="#3b2340")
        sheet.alpha_composite(picture, (x, y + _CAPTION_HEIGHT))
    return sheet.convert("RGB")
