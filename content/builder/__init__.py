"""The content builder: manifests and text sources in, the resource folder out."""
