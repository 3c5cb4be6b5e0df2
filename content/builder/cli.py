"""The builder's command line."""

import argparse
import json
import sys
import time
from pathlib import Path

from . import config, pipeline
from .source import SourceError, Sources

CONTENT = Path(__file__).resolve().parent.parent
SKY = "#9fd3ee"


def main():
    arguments = _parser().parse_args()
    try:
        arguments.run(arguments)
    except SourceError as error:
        print(f"error: {error}", file=sys.stderr)
        return 1
    return 0


def _parser():
    parser = argparse.ArgumentParser(description="Makes Quenfall's resources; see docs/content.md.")
    commands = parser.add_subparsers(required=True, metavar="COMMAND")

    def command(name, run, builds=False, draws=False):
        sub = commands.add_parser(name, help=run.__doc__)
        sub.set_defaults(run=run)
        if builds:
            sub.add_argument("-B", dest="build", type=Path, default=CONTENT.parent / "build", help="the build folder")
        if draws:
            sub.add_argument("-o", dest="output", type=Path, required=True, help="the PNG file to write")
            sub.add_argument("--zoom", type=float, default=1)
            sub.add_argument("--background", default=SKY)
        return sub

    command("build", _build, builds=True).add_argument("filters", nargs="*", metavar="FILTER")
    command("config", _config).add_argument("output", type=Path)
    command("contact", _contact, builds=True, draws=True).add_argument("patterns", nargs="+", metavar="GLOB")
    command("preview", _preview, draws=True).add_argument("drawings", nargs="+", metavar="DRAWING")
    motions = command("motions", _motions, draws=True)
    motions.add_argument("figures", nargs="*", metavar="FIGURE")
    motions.add_argument("--only", default="*", metavar="GLOB", help="the motions to show")
    motions.add_argument("--skin", type=int, default=0)
    motions.add_argument("--skins", action="store_true", help="one pose of each motion in every skin")
    command("gallery", _gallery, builds=True).add_argument("folder", type=Path)
    return parser


def _build(arguments):
    """bring the resource folder up to date, or only the entries whose manifest path or name holds a FILTER"""
    start = time.monotonic()
    count = pipeline.build(CONTENT, arguments.build, arguments.filters)
    if count:
        print(f"Made {count} content entries in {time.monotonic() - start:.1f} s")


def _config(arguments):
    """merge the configuration into one file"""
    config.write(CONTENT / "config", arguments.output)


def _contact(arguments):
    """lay out the built pictures and sheet frames whose names match"""
    from . import review

    pictures = review.built_pictures(pipeline.resource_folder(arguments.build), arguments.patterns)
    review.contact_sheet(pictures, arguments.background, arguments.zoom).save(arguments.output)


def _preview(arguments):
    """draw FILE.svg, FILE.svg#GLOB, a drawing in JSON or a file of named ones, without building"""
    from . import review

    sources = Sources([Path.cwd(), CONTENT / "art"])
    drawings = [json.loads(text) if text.startswith("{") else text for text in arguments.drawings]
    pictures = review.previews(drawings, sources, arguments.zoom)
    review.contact_sheet(pictures, arguments.background).save(arguments.output)


def _motions(arguments):
    """lay out the motions of some figure files, or of every figure that the manifests name"""
    from . import review

    sources = Sources([Path.cwd(), CONTENT / "art"])
    files = arguments.figures or review.figure_files(CONTENT)
    strips = review.motion_strips(files, sources, arguments.only, None if arguments.skins else arguments.skin, arguments.zoom)
    review.contact_sheet(strips, arguments.background).save(arguments.output)


def _gallery(arguments):
    """write contact sheets of all heroes, mounts, enemies and maps into a folder"""
    from . import review

    arguments.folder.mkdir(parents=True, exist_ok=True)
    for name, pictures in review.gallery(CONTENT, pipeline.resource_folder(arguments.build)).items():
        review.contact_sheet(pictures, SKY).save(arguments.folder / f"{name}.png")
