"""The kinds of output that are heard. Every module here is imported, and registers what it adds."""
