"""The dictionary importer: makes the committed content sources of src/dictionary/content/."""
