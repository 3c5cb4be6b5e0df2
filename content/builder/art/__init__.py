"""The kinds of output that are drawn. Every module here is imported, and registers what it adds."""
